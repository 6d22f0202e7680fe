/*
 * Fades a group in, counts a change and the new total side by side, then fades the group out
 * again. The caller passes the total as it stands after the change.
 */
#include "toolkit/widgets/cp_toast.h"

#include "engine/ui/ui.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {

REGISTER_COMPONENT(CP_Toast);

namespace {

constexpr float fadeSeconds = 0.2f;
constexpr float holdSeconds = 1;
constexpr float countSeconds = 0.5f;

}  // namespace

void CP_Toast::Describe(Fields& fields) {
    fields.Required("CG", CG);
    fields.Required("CP", CP);
    fields.Required("CP_inc", CP_inc);
    fields.Required("UpArrow", UpArrow);
    fields.Required("DownArrow", DownArrow);
    fields.Required("PositiveColor", PositiveColor);
    fields.Required("NegetiveColor", NegetiveColor);
}

void CP_Toast::OnCPChange(int TotalCP, int Inc) {
    UpArrow->SetActive(Inc > 0);
    DownArrow->SetActive(Inc < 0);
    // No change hides both arrows but leaves a toast already on screen to run its course.
    if (Inc == 0) return;

    KillTweens(CG);
    // The fade out starts 1.2 seconds after the call, well after the counts of 0.5 seconds have
    // ended.
    Tweens().Fade(CG, 1, fadeSeconds).OnComplete([this] { Tweens().Fade(CG, 0, fadeSeconds).Delay(holdSeconds); });
    CP_inc->SetColor(Inc > 0 ? PositiveColor : NegetiveColor);
    // Only one of the two counts gets these options, so the sound starts and stops once.
    CountingOptions withSound;
    withSound.OnStart = {this, [] { PlaySound(AudioID::Progress); }};
    withSound.OnComplete = {this, [] { StopSound(AudioID::Progress); }};
    UpdateText(CP_inc, 0, Inc, countSeconds, withSound);
    // A total of 1200 after a gain of 50 counts from 1150 to 1200.
    UpdateText(CP, TotalCP - Inc, TotalCP, countSeconds);
}

}  // namespace duskline
