/*
 * Sends a group of icons from one point to another in stages: Burst scatters them, Fly bends each
 * towards the target, and Arrive shrinks and destroys it. Each stage starts the next when its
 * tween completes. All icons of a call share one Flight, which holds the target and the count
 * still under way.
 */
#include "toolkit/widgets/ui_item_spawner.h"

namespace duskline {

REGISTER_COMPONENT(UIItemSpawner);

namespace {

constexpr float punch = 0.3f;
constexpr PunchShape singleSwing{.vibrato = 1};

}  // namespace

void UIItemSpawner::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Optional("xAdd", xAdd);
    fields.Optional("yAdd", yAdd);
}

void UIItemSpawner::SpawnItems(const Asset<Template>& item, int amount, float radius, float delay,
                               Ref<Transform> spawnPoint, Ref<Transform> target, float moveTimeMultiplier,
                               Callback<> onComplete) {
    // Both positions are read now, so a transform that moves during the delay or the flight does
    // not change the path.
    SpawnItems(item, amount, radius, delay, spawnPoint->Position(), target->Position(), moveTimeMultiplier, onComplete);
}

void UIItemSpawner::SpawnItems(const Asset<Template>& item, int amount, float radius, float delay, Vec3 spawnPoint,
                               Vec3 target, float moveTimeMultiplier, Callback<> onComplete) {
    // The callbacks of all the icons hold this record, so it lives until the last of them is gone.
    // An amount of 0 creates no icons, and the completion never runs.
    const auto flight = std::make_shared<Flight>(Flight{target, moveTimeMultiplier, amount, onComplete});
    After(delay, [=, this] {
        for (int i = 0; i < amount; ++i) {
            const Ref<Transform> icon = Instantiate(item, holder)->GetTransform();
            icon->SetPosition(spawnPoint);
            icon->SetLocalScale(0);
            Burst(icon, spawnPoint + Vec3(Random::InsideCircle() * radius, 0), flight);
        }
    });
}

void UIItemSpawner::Burst(Ref<Transform> icon, Vec3 to, std::shared_ptr<Flight> flight) {
    // With the delay below, an icon leaves its burst 0.1 to 0.3 seconds after it was made, so the
    // group sets off spread out.
    const Tween burst = Tweens().Move(icon, to, Random::Float(0.1f, 0.2f)).WithEase(Ease::OutBack, 3);
    burst.Delay(Random::Float(0, 0.1f));
    burst.OnStart([this, icon] { Tweens().Scale(icon, 1, 0.3f).WithEase(Ease::OutBack, Random::Int(2, 4)); });
    burst.OnComplete([this, icon, flight] { Fly(icon, flight); });
}

void UIItemSpawner::Fly(Ref<Transform> icon, std::shared_ptr<Flight> flight) {
    const Vec2 stray{Random::Float(-xAdd, xAdd), Random::Float(-yAdd, yAdd)};
    // The path bends through the halfway point, moved aside at random by up to xAdd and yAdd, at
    // the target's depth.
    const Vec3 middle(Vec2(Mix(icon->Position(), flight->target, 0.5f)) + stray, flight->target.z);
    // The growth of 0.3 seconds can outlast the burst move. Completing it brings the icon to full
    // size before the punch works on its scale.
    CompleteTweens(icon);
    Tweens().PunchScale(icon, punch, 0.3f, singleSwing);
    Tweens().Follow(icon, {middle, flight->target}, flight->seconds).OnComplete([this, icon, flight] {
        Arrive(icon, *flight);
    });
}

void UIItemSpawner::Arrive(Ref<Transform> icon, Flight& flight) {
    Tweens().PunchScale(icon, punch, 0.1f, singleSwing).OnComplete([this, icon] {
        Tweens().Scale(icon, 0, 0.2f).OnComplete([icon] { icon->DestroyObject(); });
    });
    // Counts arrivals, not destroyed icons: the completion runs while the last icon is still
    // punching and shrinking.
    if (--flight.underWay == 0) flight.onComplete();
}

}  // namespace duskline
