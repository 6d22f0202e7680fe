/*
 * Shows and hides the consumable bar as zones start, end or fail. Showing it through ToggleUI
 * first refreshes each slot from the consumable manager, then fades the group in. Touches are
 * switched together with the fade.
 */
#include "economy/consumables/ui_consumable.h"

#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/consumables/ui_consumable_info.h"
#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(UIConsumable);

void UIConsumable::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("allUiConsumableInfos", allUiConsumableInfos);
}

void UIConsumable::OnStart() {
    GameFlowManager::OnZoneStartEvent.Subscribe(this, [this] { ToggleUI(true); });
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, [this] {
        // While the tutorial runs, the end of a zone leaves the bar up; a failed level hides it
        // regardless.
        if (!isTutorialStart) ToggleUI(false);
    });
    GameFlowManager::OnLevelFailEvent.Subscribe(this, [this] { ToggleUI(false); });
}

void UIConsumable::ToggleUI(bool state) {
    if (state) LoadAvailableConsumable();
    FadeBar(state, 0.2f);
}

void UIConsumable::FadeBar(bool shown, float seconds) {
    // Stops a fade still under way, which would otherwise pull the alpha the other way when the
    // bar is toggled quickly.
    KillTweens(canvasGroup);
    Tweens().Fade(canvasGroup, shown ? 1 : 0, seconds).Unscaled();
    canvasGroup->SetBlocksTouches(shown);
    canvasGroup->SetInteractable(shown);
}

void UIConsumable::LoadAvailableConsumable() {
    const auto consumables = GameManager::Instance->consumableManager;
    float delay = 0;
    for (const Ref<Ui_ConsumableInfo>& slot : allUiConsumableInfos) {
        const int count = consumables->GetConsumableCount(slot->consumableType);
        slot->SetTransparency(count > 0);
        if (count > 0) Tweens().PunchScale(slot, 0.3f, 0.4f, {.vibrato = 3}).Delay(delay);
        slot->SetCountText(count);
        slot->SetActive(consumables->IsConsumableUnlock(slot->consumableType));
        // Grows for empty slots too, so the delay follows the place in the bar: the third slot
        // pops after 0.4 seconds even if the second is empty.
        delay += 0.2f;
    }
}

void UIConsumable::ActivateHealthConsumableByForce() {
    // Calls FadeBar rather than ToggleUI, whose refresh would hide a medkit button that is not
    // unlocked yet.
    FadeBar(true, 0.1f);
    for (const Ref<Ui_ConsumableInfo>& slot : allUiConsumableInfos) {
        if (slot->consumableType == ResourceType::MedkitConsumable) slot->SetActive(true);
    }
}

}  // namespace duskline
