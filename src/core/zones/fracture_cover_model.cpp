/*
 * Turns a cover's scenery into loose debris: Explode, which is also offered as an action in the
 * component's fields, plays the break effect, pushes the child pieces apart and has them removed a
 * few seconds later.
 */
#include "core/zones/fracture_cover_model.h"

#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics_body.h"

namespace duskline {

REGISTER_COMPONENT(FractureCoverModel);

namespace {

constexpr float blastForce = 350;
constexpr float blastRadius = 10;
constexpr float blastLift = 2;
constexpr float pieceSeconds = 5;

}  // namespace

void FractureCoverModel::Describe(Fields& fields) {
    fields.Required("breakParticle", breakParticle);
    fields.Action("Explode", this, &FractureCoverModel::Explode);
}

void FractureCoverModel::Explode() {
    SetActive(true);
    breakParticle->Play();
    for (const Ref<Transform>& piece : GetTransform()->Children()) {
        const Ref<PhysicsBody> body = piece->Get<PhysicsBody>();
        if (!body) continue;
        // A kinematic body ignores forces, so this comes before the push.
        body->SetKinematic(false);
        body->AddExplosionForce(blastForce, GetTransform()->Position(), blastRadius, blastLift);
        body->DestroyObject(pieceSeconds);
    }
}

}  // namespace duskline
