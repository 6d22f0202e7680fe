/*
 * Blends driven objects from their current pose towards one derived from a source or target, by a
 * strength that Rig passes in. Each Apply reads the pose left by the constraints before it, so
 * their order matters.
 */
#include "engine/rig/constraints.h"

#include "engine/rig/two_bone.h"

namespace duskline {

REGISTER_COMPONENT(PositionConstraint);
REGISTER_COMPONENT(RotationConstraint);
REGISTER_COMPONENT(ParentConstraint);
REGISTER_COMPONENT(AimConstraint);
REGISTER_COMPONENT(TwoBoneIk);

void Constraint::Describe(Fields& fields) {
    fields.Required("driven", driven);
    fields.Optional("weight", weight);
}

void SourceConstraint::Describe(Fields& fields) {
    Constraint::Describe(fields);
    fields.Optional("source", source);
    fields.Optional("offset", offset);
    // The default is filled in only while reading, so describing the fields for another purpose
    // leaves source alone.
    if (fields.IsReading() && !source) source = GetTransform();
}

void PositionConstraint::Apply(float strength) {
    driven->SetPosition(Lerp(driven->Position(), source->ToWorld(offset), strength));
}

void RotationConstraint::Apply(float strength) {
    // Multiplied on the right, the offset turns about the source's own axes.
    driven->SetRotation(Slerp(driven->Rotation(), source->Rotation() * FromEuler(offset), strength));
}

void ParentConstraint::Apply(float strength) {
    // The offset moves the object only; its rotation blends to the source's unchanged.
    driven->SetPose(Lerp(driven->Position(), source->ToWorld(offset), strength),
                    Slerp(driven->Rotation(), source->Rotation(), strength));
}

void AimConstraint::Describe(Fields& fields) {
    SourceConstraint::Describe(fields);
    fields.Optional("limit", limit);
}

void AimConstraint::Apply(float strength) {
    const Quat current = driven->Rotation();
    const Quat aimed = LookRotation(source->Position() - driven->Position()) * FromEuler(offset);
    // The limit applies before the strength: with an aim 90 degrees away, a limit of 30 and a
    // strength of 0.5, the object turns 15 degrees.
    driven->SetRotation(Slerp(current, RotateTowards(current, aimed, limit), strength));
}

void TwoBoneIk::Describe(Fields& fields) {
    Constraint::Describe(fields);
    fields.Optional("target", target);
    fields.Optional("hint", hint);
    fields.Optional("bend", bend);
    fields.Optional("offset", offset);
    fields.Optional("turn", turn);
}

void TwoBoneIk::OnLoaded() {
    if (driven && !TwoBone::Fits(driven)) ReportFault(driven->Name() + " needs two bones above it");
}

std::vector<Ref<Transform>> TwoBoneIk::DrivenObjects() const {
    // Reach turns both ancestors, so they are listed with the end for Rig to rewind. Both must
    // exist here.
    return {driven, driven->Parent(), driven->Parent()->Parent()};
}

void TwoBoneIk::Apply(float strength) {
    if (!target) return;
    TwoBone limb(driven, bend);
    // Without a hint, the side comes from the upper bone's rotation, so it is read before Reach
    // changes that.
    const Vec3 side = hint ? hint->Position() - limb.upper.Position() : limb.upper.Rotation() * bend;
    limb.Reach(target->ToWorld(offset), side, strength);
    // Set after Reach, because turning the bones above carries the end along with them.
    driven->SetRotation(Slerp(driven->Rotation(), target->Rotation() * turn, strength));
}

}  // namespace duskline
