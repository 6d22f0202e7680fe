/*
 * Displays one resource as an icon with optional amount, level and tier image, and relays taps
 * together with the view that was tapped. One SetData overload shows a resource entry as it is;
 * the other compares an owned amount with a price. SetValue keeps currentAmount and the running
 * count tween in step, so a new amount replaces a count in progress.
 */
#include "lobby/widgets/ui_resource_view_base.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "toolkit/foundations/colors.h"
#include "toolkit/foundations/number_text.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

constexpr char shortColor[] = "#FF704C";
constexpr char enoughColor[] = "#59FF4C";

}  // namespace

REGISTER_COMPONENT(UIResourceViewBase);
REGISTER_COMPONENT(UIRewardResourceView);

void UIResourceViewBase::Describe(Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("baseImage", baseImage);
    fields.Required("icon", icon);
    fields.Optional("amountText", amountText);
    fields.Optional("levelText", levelText);
    fields.Optional("button", button);
    fields.Optional("trailParticle", trailParticle);
    fields.Optional("collectParticle", collectParticle);
}

void UIResourceViewBase::OnCreate() {
    if (button) button->OnClick.Subscribe(this, [this] { OnButtonClickEvent.Raise(this); });
}

void UIResourceViewBase::SetData(const ResourceInfoPtr& data) {
    // An empty entry hides the view and leaves its previous contents alone.
    SetActive(data != nullptr);
    if (!data) return;
    type = data->resourceType;
    AssociatedData = data;
    icon->SetSprite(data->resourceVariant.Icon);
    SetValue(data->Amount, 0);
    if (levelText) levelText->SetText(Format("Lv.{}", data->Level));
    if (baseImage) baseImage->SetSprite(GameManager::Instance->resourceManager->GetTierSprite(data->Tier));
}

bool UIResourceViewBase::SetData(const ResourceInfoPtr& owned, int requiredAmount) {
    type = owned->resourceType;
    currentAmount = owned->Amount;
    // Owning exactly the price is enough. With 3 owned and 5 required the text reads 3/5 in
    // shortColor, while Money shows just the price and leaves the colour to tell the rest.
    const bool isEnough = currentAmount >= requiredAmount;
    const std::string price = ToStringShort(requiredAmount);
    icon->SetSprite(owned->resourceVariant.Icon);
    // This overload needs amountText, although the field is optional for the others.
    amountText->SetColor(Colors::GetColor(isEnough ? enoughColor : shortColor));
    amountText->SetText(type == ResourceType::Money ? price : ToStringShort(currentAmount) + "/" + price);
    return isEnough;
}

Tween UIResourceViewBase::SetValue(int amount, float duration) {
    // The new amount is stored before the count finishes. If a count from 100 to 150 is
    // interrupted by 170, the next one starts from 150, not from the number on screen.
    const int from = std::exchange(currentAmount, amount);
    // Emptying the handle as well as killing the tween means that an instant change returns an
    // empty tween, not the dead one.
    std::exchange(counting, {}).Kill();
    if (!amountText) return {};
    if (duration > 0) {
        counting = DOSetText(amountText, from, amount, duration);
    } else {
        amountText->SetText(ToStringShort(amount));
    }
    return counting;
}

void UIResourceViewBase::UpdateResourceViewButtonActivity() {
    // The button works from StoreUnlockingLevel onwards, that level included.
    if (button)
        button->SetInteractable(LevelProgressionManager::LevelNumber() >= GameManager::Instance->StoreUnlockingLevel);
}

void UIResourceViewBase::ChangeResourceViewButtonState(bool state) {
    if (button) button->SetActive(state);
}

void UIResourceViewBase::PlayTrailParticle() {
    if (trailParticle) trailParticle->Play();
}

void UIResourceViewBase::PlayCollectParticle() {
    if (collectParticle) collectParticle->Play();
}

void UIRewardResourceView::Describe(Fields& fields) {
    UIResourceViewBase::Describe(fields);
    fields.Optional("firstTimeInfo", firstTimeInfo);
}

void UIRewardResourceView::SetData(const ResourceInfoPtr& data) {
    // With no data the base hides the whole view, so the marker can stay as it is.
    if (data && firstTimeInfo) firstTimeInfo->SetActive(data->firstTime);
    UIResourceViewBase::SetData(data);
}

}  // namespace duskline
