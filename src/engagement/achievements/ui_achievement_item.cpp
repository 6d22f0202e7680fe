/*
 * Fills one row from a shared task and, on collect, plays the row's exit and flies its reward
 * cards before raising the claim event. Init makes the cards, so it runs once per row; Refresh can
 * run at any time after it, since it rereads progress from the same task object. The row pays
 * nothing itself: that is left to the event's subscriber.
 */
#include "engagement/achievements/ui_achievement_item.h"

#include "core/game_manager.h"
#include "economy/chests/chest_box_reward_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/ui_resource_view_base.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(UIAchievementItem);

void UIAchievementItem::TaskIcon::Describe(Fields& fields) {
    fields.Required("tasks", tasks);
    fields.Required("sprite", sprite);
}

void UIAchievementItem::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("messageText", messageText);
    fields.Required("progressText", progressText);
    fields.Required("progressImage", progressImage);
    fields.Required("icon", icon);
    fields.Optional("icons", icons);
    fields.Required("buttonHolders", buttonHolders);
    fields.Required("cardTemplate", cardTemplate);
    fields.Required("resourceHolder", resourceHolder);
    fields.Required("collectParticle", collectParticle);
    fields.Action("OnClickCollect", this, &UIAchievementItem::OnClickCollect);
    fields.Expect(buttonHolders.size() == 2, "buttonHolders", "expected two objects");
}

void UIAchievementItem::Init(AchievementTaskPtr task) {
    taskInfo = std::move(task);
    messageText->SetText(taskInfo->Caption());
    for (const TaskIcon& entry : icons) {
        // The loop does not stop at a match, so the last entry that lists the kind wins.
        if (Contains(entry.tasks, taskInfo->achievementTask)) icon->SetSprite(entry.sprite);
    }
    const Ref<ChestBoxRewardManager> rewards = GameManager::Instance->chestBoxRewardManager;
    for (const ResourceInfoPtr& reward : rewards->GetResourceInfoByChestBoxResources(taskInfo->rewards)) {
        rewardViewList.emplace_back(Instantiate<UIResourceViewBase>(cardTemplate, resourceHolder))->SetData(reward);
    }
    Refresh();
}

void UIAchievementItem::Refresh() {
    progressText->SetText(Format("{:02}/{:02}", taskInfo->progress, taskInfo->target));
    progressImage->SetFill(taskInfo->Share());
    ToggleButton(taskInfo->IsComplete);
}

void UIAchievementItem::ToggleButton(bool isComplete) {
    // The two indexes rely on Describe, which expects exactly two objects here.
    buttonHolders[0]->SetActive(!isComplete);
    buttonHolders[1]->SetActive(isComplete);
}

void UIAchievementItem::OnClickCollect() {
    // The exchange returns the old value: the first click passes and later ones stop here, so the
    // claim is raised once.
    if (std::exchange(isClaimed, true)) return;
    collectParticle->Play();
    Collapse();
    const Callback<> claim{this, [this] { OnClickClaimRewardEvent.Raise(this, taskInfo); }};
    if (rewardViewList.empty()) return claim();
    CardFlight flight;
    flight.OnStepStart = {this, [](Ref<UIResourceViewBase> card) { card->PlayTrailParticle(); }};
    flight.OnStepComplete = {this, [](Ref<UIResourceViewBase> card) { card->PlayCollectParticle(); }};
    // The window destroys this row when the claim is raised, so the claim waits for the flight,
    // whose step callbacks are bound to the row.
    flight.OnComplete = claim;
    UILobbyManager::Instance->MoveRewardCards(rewardViewList, flight);
}

// Keeps the width and shrinks the height to 0. The row is only deactivated at the end; destroying
// it is left to the window.
void UIAchievementItem::Collapse() {
    const Ref<UiRect> row = Get<UiRect>();
    Tweens()
        .Resize(row, {row->Width(), 0}, 0.5f)
        .Delay(0.4f)
        .WithEase(Ease::InBack, 3)
        .OnStart([this] { Tweens().Fade(canvasGroup, 0, 0.3f); })
        .OnComplete([this] { SetActive(false); });
}

}  // namespace duskline
