/*
 * Shows the level's rewards under a strip of multipliers with an indicator sweeping across it.
 * Init must come first: it stores the rewards, prepares the ad button and reveals the pieces in
 * turn. A press on either button stops the indicator on a slot; the ad's reward callback then pays
 * by that slot, while declining drops the extra. Both ways end in OnPaidEvent, which says whether
 * the rewards were multiplied. The hovered slot links the sweep, the stop and the payment.
 */
#include "economy/level_end/reward_multiplier.h"

#include "core/game_manager.h"
#include "economy/level_end/level_end_flow.h"
#include "economy/level_end/multiplier_entity.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "lobby/widgets/rv_button.h"
#include "lobby/widgets/ui_resource_view_base.h"
#include "toolkit/foundations/lists.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

// One pass across the strip; there and back takes 3.2 seconds.
constexpr float sweepSeconds = 1.6f;
constexpr float countUpSeconds = 0.6f;

/// The rewards, then the experience of a won level.
ResourceList ShownRewards(const LevelCompleteInfo& info) {
    ResourceList shown = info.rewards;
    // A failed level leaves both null and so shows no experience. Otherwise the two are joined in
    // one view: 30 for kills and 12 for head shots show as 42.
    if (info.killResourceInfo && info.headShotResourceInfo) {
        const int experience = info.killResourceInfo->Amount + info.headShotResourceInfo->Amount;
        shown.push_back(GameManager::Instance->resourceManager->NewRecord(ResourceType::XP, experience));
    }
    // Works on the copied list, so an empty reward loses its view but stays in info.
    std::erase_if(shown, [](const ResourceInfoPtr& reward) { return reward->Amount < 1; });
    return shown;
}

}  // namespace

REGISTER_COMPONENT(RewardMultiplier);

void RewardMultiplier::Describe(Fields& fields) {
    fields.Required("RewardTextAndRewardHolderParent", RewardTextAndRewardHolderParent);
    fields.Required("RewardView", RewardView);
    fields.Required("RewardViewHolder", RewardViewHolder);
    fields.Required("MultiplierHolder", MultiplierHolder);
    fields.Required("Indicator", Indicator);
    fields.Required("MultiplierEntities", MultiplierEntities);
    fields.Required("MultiplyButton", MultiplyButton);
    fields.Required("MissItButton", MissItButton);
}

void RewardMultiplier::ResetPanel() {
    for (const Movable& piece : std::initializer_list<Movable>{RewardTextAndRewardHolderParent, MultiplierHolder,
                                                               MultiplyButton, MissItButton}) {
        CollapsePanel(piece);
    }
    ToggleButtons(true);
    for (const Ref<UIResourceViewBase>& view : std::exchange(AllActiveRewardViews, {})) view->DestroyObject();
}

void RewardMultiplier::OnCreate() {
    MultiplyButton->OnClickEvent.Subscribe(this, &RewardMultiplier::StopMultiplierSelector);
    // A failed ad sets the sweep going again and brings back the buttons that the click had
    // hidden.
    MultiplyButton->OnAdFailedEvent.Subscribe(this, &RewardMultiplier::AnimateMultiplierSelector);
    MissItButton->SetOnClick(this, &RewardMultiplier::OnPressMissItButton);
}

void RewardMultiplier::Init(const LevelCompleteInfo& info) {
    // Taken from info and not from the shown list, so the experience is never among the amounts
    // paid.
    rewardsToMultiply = info.rewards;
    MultiplyButton->Init({this, &RewardMultiplier::MultiplyReward}, RewardAdType::RewardMultiplication);
    SpawnRewardViews(info);
    StartRoutine(RevealPanels());
}

void RewardMultiplier::SpawnRewardViews(const LevelCompleteInfo& info) {
    for (const ResourceInfoPtr& reward : ShownRewards(info)) {
        AllActiveRewardViews.emplace_back(Instantiate<UIResourceViewBase>(RewardView, RewardViewHolder))
            ->SetData(reward);
    }
}

Routine RewardMultiplier::RevealPanels() {
    AnimatePanel(RewardTextAndRewardHolderParent);
    co_await Seconds(0.2f);
    AnimatePanel(MultiplierHolder);
    co_await Seconds(0.2f);
    // The sweep runs before the buttons appear. This call activates them, but they stay at scale
    // zero until their own pop.
    AnimateMultiplierSelector();
    co_await Seconds(0.3f);
    AnimatePanel(MultiplyButton);
    co_await Seconds(0.25f);
    AnimatePanel(MissItButton);
}

void RewardMultiplier::AnimateMultiplierSelector() {
    ToggleButtons(true);
    // The indicator's centre can travel this far either way without its edges leaving the strip: a
    // strip of 600 and an indicator of 40 give 280, a sweep from -280 to 280.
    const float half = (MultiplierHolder->Width() - Indicator->Width()) / 2;
    Indicator->SetAnchoredPosition({-half, Indicator->AnchoredPosition().y});
    Tweens()
        .SlideAxis(Indicator, 0, half, sweepSeconds)
        .WithEase(Ease::InOutQuart)
        .LoopForever(Loop::Yoyo)
        .OnUpdate([this] { Hover(GetMultiplierEntity()); });
}

void RewardMultiplier::Hover(Ref<MultiplierEntity> slot) {
    // Runs on each update of the sweep, so the highlights and the haptic tick are kept to the
    // moments when the slot changes.
    if (std::exchange(hoveredSlot, slot) == slot) return;
    for (const Ref<MultiplierEntity>& each : MultiplierEntities) each->Highlight(each == slot);
    GameManager::Instance->vibrationManager->PlayHapticLight();
}

Ref<MultiplierEntity> RewardMultiplier::GetMultiplierEntity() const {
    const auto* under = FindFirst(MultiplierEntities, [this](const auto& slot) { return slot->Contains(Indicator); });
    if (under) return *under;
    // Over a gap between slots the nearest one counts, so a stop always yields a slot. The strip
    // needs at least one, as an empty range has no minimum.
    return std::ranges::min(MultiplierEntities, {}, [this](const auto& slot) {
        return Distance(slot->RectTransform->Position(), Indicator->Position());
    });
}

void RewardMultiplier::StopMultiplierSelector() {
    KillTweens(Indicator);
    // Settles the slot for the final position before it is read below and, later, by
    // MultiplyReward.
    Hover(GetMultiplierEntity());
    Vec3 position = Indicator->Position();
    // Only x snaps to the slot's centre; the indicator keeps its height.
    position.x = hoveredSlot->RectTransform->WorldArea().Centre().x;
    Indicator->SetPosition(position);
    ToggleButtons(false);
}

void RewardMultiplier::MultiplyReward() {
    hoveredSlot->Highlight(false);
    OnSelectMultiplier(hoveredSlot->MultiplyBy);
}

void RewardMultiplier::OnSelectMultiplier(int multiplyBy) {
    AddExtra(multiplyBy);
    for (const Ref<UIResourceViewBase>& view : AllActiveRewardViews) {
        // Every view counts up, the experience included, although AddExtra pays nothing for that
        // one.
        view->SetValue(view->CurrentAmount() * multiplyBy, countUpSeconds);
        Tweens().PunchScale(view, 0.2f, 0.1f).Delay(countUpSeconds);
    }
    OnPaidEvent.Raise(true);
}

void RewardMultiplier::OnPressMissItButton() {
    StopMultiplierSelector();
    // Emptied before the event, so no extra can be paid for these rewards afterwards.
    rewardsToMultiply.clear();
    OnPaidEvent.Raise(false);
}

void RewardMultiplier::AddExtra(int multiplyBy) {
    // The exchange leaves the member empty, so a second call would add nothing.
    for (const ResourceInfoPtr& reward : std::exchange(rewardsToMultiply, {})) {
        // Only the part above the plain amount is added: 50 coins at 3 give 100, and a multiplier
        // of 1 gives 0 and is skipped.
        const int extra = (multiplyBy - 1) * reward->Amount;
        if (extra > 0) GameManager::Instance->resourceManager->AddResource(reward->resourceType, extra);
    }
}

void RewardMultiplier::ToggleButtons(bool state) {
    MultiplyButton->SetActive(state);
    MissItButton->SetActive(state);
}

}  // namespace duskline
