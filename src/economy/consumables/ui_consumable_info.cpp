/*
 * Runs one button of the consumable bar, from the tap to the end of its cooldown. A tap is dropped
 * unless a unit is held and its use would have an effect; otherwise the consumable manager spends
 * it. The count is then read back, and the button either cools down or turns dim. The bar that
 * owns the button sets the count and transparency whenever it refreshes.
 */
#include "economy/consumables/ui_consumable_info.h"

#include "combat/player/player_entity.h"
#include "combat/player/player_health_controller.h"
#include "combat/player/player_throwing_system.h"
#include "core/game_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "engine/ui/ui.h"

namespace duskline {
namespace {

constexpr float emptyAlpha = 0.3f;

bool IsPlayerUnhurt() {
    return PlayerEntity::instance->playerHealthController->GetPlayerRemainingHealthPercentage() >= 100;
}

}  // namespace

REGISTER_COMPONENT(Ui_ConsumableInfo);

void Ui_ConsumableInfo::Describe(Fields& fields) {
    fields.Required("consumableType", consumableType);
    fields.Required("button", button);
    fields.Required("countText", countText);
    fields.Required("fillImage", fillImage);
    fields.Required("CG", CG);
}

void Ui_ConsumableInfo::OnStart() {
    button->SetOnClick(this, &Ui_ConsumableInfo::OnConsumableButtonClick);
    fillImage->SetActive(false);
}

void Ui_ConsumableInfo::SetCountText(int value) {
    countText->SetText(std::to_string(value));
}

void Ui_ConsumableInfo::SetTransparency(bool opaque) {
    Tweens().Fade(CG, opaque ? 1 : emptyAlpha, 0.1f);
}

void Ui_ConsumableInfo::OnConsumableButtonClick() {
    const auto consumables = GameManager::Instance->consumableManager;
    if (consumables->GetConsumableCount(consumableType) <= 0) return;
    // A medkit at full health, like a grenade that cannot be thrown now, is turned down before
    // anything is spent.
    if (consumableType == ResourceType::MedkitConsumable && IsPlayerUnhurt()) return;
    if (consumableType == ResourceType::GrenadeConsumable && !PlayerEntity::instance->playerThrowingSystem->CanThrow())
        return;

    consumables->OnConsumableUsed(consumableType);
    // Read again after the spending, so the text shows what is really left.
    const int left = consumables->GetConsumableCount(consumableType);
    SetCountText(left);
    if (left > 0) {
        StartFillAnim();
    } else {
        // No cooldown is needed after the last unit: the button still takes taps, but the count
        // check at the top ignores them.
        SetTransparency(false);
    }
}

void Ui_ConsumableInfo::StartFillAnim() {
    const ConsumableUnlockInfo* row =
        GameManager::Instance->consumableManager->consumableUnlockData->Find(consumableType);
    KillTweens(fillImage);
    button->SetInteractable(false);
    fillImage->SetActive(true);
    fillImage->SetFill(1);
    // The fill runs from 1 to 0 in step with the cooldown, and its end unlocks the button. A kind
    // without a row has a cooldown of 0 seconds.
    Tweens().Fill(fillImage, 0, row ? row->coolDownTime : 0).WithEase(Ease::Linear).OnComplete([this] {
        button->SetInteractable(true);
        fillImage->SetActive(false);
    });
}

}  // namespace duskline
