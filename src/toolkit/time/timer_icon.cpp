/*
 * Builds an endless round of four quarter turns on real time, each a rest of 0.3 s and a turn of
 * 0.5 s, so 3.2 s in all.
 */
#include "toolkit/time/timer_icon.h"

namespace duskline {

REGISTER_COMPONENT(TimerIcon);

void TimerIcon::OnEnable() {
    constexpr float restSeconds = 0.3f;
    constexpr float turnSeconds = 0.5f;
    Ticker->SetLocalRotation({});
    clockSequence = Tweens().Sequence().Tag(GetObject()).Unscaled().LoopForever();
    // The angles are absolute, and -360 looks the same as the start, so the loop begins again
    // without a jump.
    for (const float angle : {-90.0f, -180.0f, -270.0f, -360.0f}) {
        clockSequence.Wait(restSeconds)
            .Append(Tweens().RotateLocal(Ticker, Vec3(0, 0, angle), turnSeconds).WithEase(Ease::OutBack));
    }
}

}  // namespace duskline
