/*
 * Flies pooled reward icons over a screen-space canvas and raises pooled floating texts. Both
 * SpawnItems overloads meet in the second, which scatters the icons around the start and hands
 * each to Fly for the curved trip to the target. Icons are released to the pool after landing, so
 * a caller must not go on using views it passed in. OnCreate registers the spawner with the
 * resource manager, which has to happen before ShowToast is used.
 */
#include "lobby/widgets/ui_resource_spawner.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/camera/camera.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_canvas.h"
#include "lobby/widgets/floating_text.h"
#include "lobby/widgets/ui_resource_view_base.h"

namespace duskline {
namespace {

constexpr PunchShape singleSwing{.vibrato = 1};

Vec3 ToScreen(Vec3 point, bool isInWorld) {
    // Depth is dropped in both cases, which leaves flat screen positions with z at 0.
    return {Vec2(isInWorld ? Camera::Main()->WorldToScreen(point) : point), 0};
}

template <class T>
void SetUpPool(ObjectPool<T>& pool, Asset<Template> source, Ref<Transform> parent, std::size_t maxIdle) {
    pool.create = [source, parent] { return Instantiate<T>(source, parent); };
    pool.onGet = [](Ref<T> element) { element->SetActive(true); };
    pool.onRelease = [](Ref<T> element) { element->SetActive(false); };
    pool.maxIdle = maxIdle;
}

}  // namespace

REGISTER_COMPONENT(UIResourceSpawner);

void UIResourceSpawner::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Required("iconTemplate", iconTemplate);
    fields.Required("textTemplate", textTemplate);
    fields.Optional("xAdd", xAdd);
    fields.Optional("yAdd", yAdd);
}

void UIResourceSpawner::OnCreate() {
    SetUpPool(resourceItems, iconTemplate, holder, 1000);
    SetUpPool(floatingTxtpool, textTemplate, holder, 20);
    GameManager::Instance->resourceManager->UISpawner = this;
}

void UIResourceSpawner::SpawnItems(ResourceType type, Vec3 spawnPoint, Vec3 target, int amount,
                                   const IconFlight& flight) {
    const ResourceInfoPtr entry = GameManager::Instance->resourceManager->GetResourceInfoOfType(type);
    std::vector<Ref<UIResourceViewBase>> views;
    for (int i = 0; i < amount; ++i) views.emplace_back(resourceItems.Get())->SetData(entry);
    SpawnItems(views, spawnPoint, target, flight);
}

void UIResourceSpawner::SpawnItems(const std::vector<Ref<UIResourceViewBase>>& items, Vec3 spawnPoint, Vec3 target,
                                   const IconFlight& flight) {
    spawnPoint = ToScreen(spawnPoint, flight.convertPos);
    target = ToScreen(target, flight.convertTargetPos);
    // Each flight gets a copy of this callback, but the copies share one counter. With three icons
    // it goes from 3 to 2, 1 and 0, and the third landing raises onComplete.
    const auto onArrival = [inFlight = std::make_shared<std::size_t>(items.size()), flight] {
        if (--*inFlight == 0) flight.onComplete();
        flight.onIndividualMoveComplete();
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Ref<UIResourceViewBase> view = items[i];
        const Ref<Transform> icon = view->GetTransform();
        icon->SetParent(holder);
        // The icon stays invisible until its turn comes and OnStart scales it up.
        icon->SetLocalScale(0);
        icon->SetPose(spawnPoint, holder->Rotation());
        // Launches are staggered by index: with a delay of 0.1, the third icon sets off after 0.2
        // seconds.
        Tweens()
            .Move(view, spawnPoint + Vec3(Random::InsideCircle() * flight.radius, 0), Random::Float(0.1f, 0.2f))
            .WithEase(Ease::OutBack, 3)
            .Delay(i * flight.delay)
            .OnStart([this, view] { Tweens().Scale(view, 1, 0.3f).WithEase(Ease::OutBack, Random::Int(2, 4)); })
            .OnComplete([=, this, seconds = flight.moveTimeMultiplier] { Fly(view, target, seconds, onArrival); });
    }
}

void UIResourceSpawner::Fly(Ref<UIResourceViewBase> view, Vec3 target, float seconds, std::function<void()> onArrival) {
    const Ref<Transform> icon = view->GetTransform();
    // C++ does not fix the order in which arguments are evaluated, so a separate statement ensures
    // that x is drawn before y.
    const float bendX = Random::Float(-xAdd, xAdd);
    const Vec3 bend = Vec3(bendX, Random::Float(-yAdd, yAdd), 0) * UiCanvas::ScaleFactor();
    // The scatter takes at most 0.2 seconds but the scale-up 0.3, so the icon is still growing
    // here. Completing that tween first gives the punch a full-sized icon to work on.
    CompleteTweens(icon);
    Tweens().PunchScale(view, 0.3f, 0.3f, singleSwing);
    // The path bends through a shifted midpoint. From (0, 0) to (400, 200) with a bend of (100,
    // -50) it passes by way of (300, 50).
    Tweens().Follow(view, {Mix(icon->Position(), target, 0.5f) + bend, target}, seconds).OnComplete([=, this] {
        Tweens().PunchScale(view, 0.3f, 0.1f, singleSwing).OnComplete([this, view] {
            Tweens().Scale(view, 0, 0.2f).OnComplete([this, view] { resourceItems.Release(view); });
        });
        // The landing is reported at once, while the icon still needs 0.3 seconds to punch, shrink
        // and return to the pool.
        onArrival();
    });
}

void UIResourceSpawner::SpawnText(Vec3 pos, const std::string& txt, bool convertPosition) {
    const Ref<FloatingText> toast = floatingTxtpool.Get();
    toast->GetTransform()->SetPosition(ToScreen(pos, convertPosition));
    toast->SetText(txt, {this, [this, toast] { floatingTxtpool.Release(toast); }});
}

Vec3 ScreenCentreOf(Ref<Transform> element) {
    return {element->Get<UiRect>()->ScreenArea().Centre(), 0};
}

void ShowToast(Ref<Transform> over, const std::string& text, Vec3 offset) {
    // The centre is already in screen units, so only the offset is scaled and no conversion is
    // asked for.
    GameManager::Instance->resourceManager->UISpawner->SpawnText(
        ScreenCentreOf(over) + offset * UiCanvas::ScaleFactor(), text, false);
}

}  // namespace duskline
