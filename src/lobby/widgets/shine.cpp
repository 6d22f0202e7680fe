/*
 * Moves its object from a start to an end position in an endless tween loop, begun on creation
 * when AutoShine is set or on demand through StartShine.
 */
#include "lobby/widgets/shine.h"

namespace duskline {

REGISTER_COMPONENT(Shine);

void Shine::Describe(Fields& fields) {
    fields.Optional("ShineStartFrom", ShineStartFrom);
    fields.Optional("ShineEndTo", ShineEndTo);
    fields.Optional("ShineDuration", ShineDuration);
    fields.Optional("ShineDelay", ShineDelay);
    fields.Optional("ShineEasing", ShineEasing);
    fields.Optional("AutoShine", AutoShine);
    fields.Action("StartShine", this, &Shine::StartShine);
    fields.Action("EndShine", this, &Shine::EndShine);
}

void Shine::OnCreate() {
    if (AutoShine) StartShine();
}

void Shine::StartShine() {
    // Stops a loop that is already running and puts the object back, so two loops never compete
    // and the sweep begins at ShineStartFrom.
    EndShine();
    const Tween sweep = Tweens().MoveLocal(this, ShineEndTo, ShineDuration).WithEase(ShineEasing);
    ShineSequence = Tweens().Sequence().Append(sweep).Delay(ShineDelay).LoopForever();
}

void Shine::EndShine() {
    ShineSequence.Kill();
    GetTransform()->SetLocalPosition(ShineStartFrom);
}

}  // namespace duskline
