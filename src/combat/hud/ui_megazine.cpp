/*
 * Shows the ammunition panel from a zone's start until the zone or level ends, and keeps the
 * reload button in step with the magazine. Shots and zone starts ask the shooting system whether a
 * reload makes sense, while a reload disables the button until the next such check.
 */
#include "combat/hud/ui_megazine.h"

#include "combat/player/player_entity.h"
#include "combat/player/player_shooting_system.h"
#include "core/game_flow_manager.h"
#include "engine/ui/ui.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {

REGISTER_COMPONENT(UIMegazine);

void UIMegazine::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("ammoText", ammoText);
    fields.Required("ReloadButton", ReloadButton);
    fields.Required("ReloadButtonIcon", ReloadButtonIcon);
}

void UIMegazine::OnCreate() {
    ToggleUI(false);
    AllowReload(false);
    ReloadButton->SetOnClick(this, [] {
        const Ref<PlayerShootingSystem> shooting = PlayerEntity::instance->playerShootingSystem;
        // The button can be pressed at a moment when the player may not shoot; the reload is then
        // not started.
        if (shooting->CanShoot()) shooting->StartReloadPhase();
    });
    GameFlowManager::OnZoneStartEvent.Subscribe(this, [this] {
        // The player entity must exist by the time a zone starts, as the magazine is read from it.
        SetReloadButtonActivity();
        ToggleUI(true);
    });
    const auto hide = [this] { ToggleUI(false); };
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, hide);
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, hide);
    GameFlowManager::OnLevelFailEvent.Subscribe(this, hide);
}

void UIMegazine::SetAmmoText(int ammo) {
    // Padded to three digits: 7 shows as 007.
    ammoText->SetText(Format("{:03}", ammo));
}

void UIMegazine::ToggleUI(bool state) {
    ToggleCanvasGroup(canvasGroup, state, 0).Complete();
}

void UIMegazine::SetReloadButtonActivity() {
    AllowReload(!PlayerEntity::instance->playerShootingSystem->isAmmoFull());
}

void UIMegazine::AllowReload(bool allowed) {
    ReloadButtonIcon->SetAlpha(allowed ? 1 : 0.4f);
    ReloadButton->SetInteractable(allowed);
}

}  // namespace duskline
