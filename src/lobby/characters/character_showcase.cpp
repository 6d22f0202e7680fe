/*
 * Shows one figure at a time under a holder that the player turns by dragging, with a camera
 * target that moves separately. SetupCharacter clears the old figure and starts a load, and Place
 * puts the new one on the holder when it arrives. Turning acts on the holder and not on the
 * figure, so the angle carries over from one character to the next. The resting angle is shared:
 * StepAside changes it, and a released drag returns to it.
 */
#include "lobby/characters/character_showcase.h"

#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/particles/particle_emitter.h"
#include "lobby/shell/lobby_camera.h"
#include "toolkit/widgets/viewport_drag.h"

namespace duskline {
namespace {

/// Metres by which the view shifts to make room.
constexpr float asideShift = 0.35f;
constexpr float secondsBeforeTurningBack = 2;

}  // namespace

REGISTER_COMPONENT(CharacterShowcase);

void CharacterShowcase::Describe(Fields& fields) {
    fields.Required("stage", stage);
    fields.Required("characterHolder", characterHolder);
    fields.Required("characterLoadingUI", characterLoadingUI);
    fields.Required("virtualCameraTarget", virtualCameraTarget);
    fields.Required("viewportDrag", viewportDrag);
    fields.Required("selectParticle", selectParticle);
    fields.Required("upgradeParticle", upgradeParticle);
}

void CharacterShowcase::OnCreate() {
    // A turn back that is running or still waiting would fight the finger, so touching stops it
    // first.
    viewportDrag->OnPointerDownEvent.Subscribe(this, [this] { KillTweens(characterHolder); });
    viewportDrag->OnDragEvent.Subscribe(this, [this](Vec2 delta) { characterHolder->Turn({0, -delta.x, 0}); });
    viewportDrag->OnPointerUpEvent.Subscribe(this, [this] { TurnBack().Delay(secondsBeforeTurningBack); });
}

void CharacterShowcase::Toggle(bool state) {
    stage->SetActive(state);
    LobbyCamera::Instance->SetCameraPespective(state);
    if (!state) return;
    KillTweens(virtualCameraTarget);
    // The camera target starts turned by 25 degrees and 2 to the side, then swings to zero. Its
    // height is kept, as both moves touch x alone.
    virtualCameraTarget->SetLocalEuler({0, 25, 0});
    virtualCameraTarget->SetLocalPosition({2, virtualCameraTarget->LocalPosition().y, 0});
    Tweens().RotateLocal(virtualCameraTarget, Vec3(), 1.5f);
    Tweens().MoveLocalAxis(virtualCameraTarget, 0, 0, 0.3f);
}

void CharacterShowcase::SetupCharacter(ResourceType characterType) {
    if (figure) figure->DestroyObject();
    characterLoadingUI->SetActive(true);
    // Each load keeps its own number. If a second call raises loadRequests to 2 before the first
    // load arrives, the first still holds 1 and is dropped.
    const auto arrived = [this, request = ++loadRequests](Asset<Template> avatar) {
        if (request == loadRequests) Place(avatar);
    };
    GameManager::Instance->playableCharacterManager->LoadPlayerAvatarOfType(characterType, {this, arrived});
}

void CharacterShowcase::Place(const Asset<Template>& avatar) {
    characterLoadingUI->SetActive(false);
    const Ref<AvatarEntity> body = Instantiate<AvatarEntity>(avatar, characterHolder);
    // Kept so that the next SetupCharacter can destroy this figure and CelebrateEquip can shake
    // it.
    figure = body->GetObject();
    body->AutoSetLocomotionValues = false;
    body->navMeshAgent->SetEnabled(false);
    body->Init();
    body->avatarWeaponController->EquipGun(GameManager::Instance->weaponDataManager->GetSelectedWeaponType());
}

Tween CharacterShowcase::StepAside(bool aside) {
    // Stored before TurnBack reads it, so that later drags also come to rest at the new angle.
    targetCharacterHolderRotation.y = aside ? 170 : 180;
    TurnBack();
    return Tweens().MoveLocalAxis(virtualCameraTarget, 0, aside ? asideShift : 0, 0.5f);
}

Tween CharacterShowcase::TurnBack() {
    KillTweens(characterHolder);
    return Tweens().RotateLocal(characterHolder, targetCharacterHolderRotation, 1);
}

void CharacterShowcase::CelebrateEquip() {
    if (figure) Tweens().ShakePosition(figure, Vec3(0.1f), 0.3f, {.vibrato = 20});
    selectParticle->Play();
}

}  // namespace duskline
