/*
 * Plays a chest's entrance and opening through animator triggers, while the two registered actions
 * turn moments of the animation into particles and a signal that a card may spawn.
 */
#include "economy/chest_screens/chest_box.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"

namespace duskline {
namespace {

constexpr char revealKey[] = "reveal";
constexpr char openKey[] = "open";

}  // namespace

REGISTER_COMPONENT(ChestBox);

void ChestBox::Describe(Fields& fields) {
    fields.Required("chestBoxType", chestBoxType);
    fields.Required("animator", animator);
    fields.Required("openParticle", openParticle);
    fields.Required("hitGroundParticle", hitGroundParticle);
    fields.Required("dropShadow", dropShadow);
    fields.Action("AnimSpawnNewCard", this, &ChestBox::AnimSpawnNewCard);
    fields.Action("OnHitGround", this, &ChestBox::OnHitGround);
}

void ChestBox::OnCreate() {
    // Reveal sets the scale to zero, so the authored size has to be read before its first call.
    initialShadowScale = dropShadow->GetTransform()->LocalScale();
}

void ChestBox::Reveal() {
    KillTweens(dropShadow);
    KillTweens(dropShadow->GetTransform());
    dropShadow->SetAlpha(0);
    dropShadow->GetTransform()->SetLocalScale(0);
    // Full alpha comes after 0.3 + 1 = 1.3 seconds, full size after 2.
    Tweens().Fade(dropShadow, 1, 1).Delay(0.3f);
    Tweens().Scale(dropShadow, initialShadowScale, 2);
    openParticle->SetActive(false);
    // Clears an open request left from earlier, which could otherwise lift the lid during the
    // drop.
    animator->ResetTrigger(openKey);
    animator->SetTrigger(revealKey);
}

void ChestBox::Open() {
    openParticle->Play();
    animator->SetTrigger(openKey);
}

void ChestBox::AnimSpawnNewCard() {
    openParticle->SetActive(true);
    openParticle->Play();
    OnShouldSpawnCardEvent.Raise();
}

void ChestBox::OnHitGround() {
    hitGroundParticle->Play();
}

}  // namespace duskline
