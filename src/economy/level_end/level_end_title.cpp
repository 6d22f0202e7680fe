/*
 * Shows one of two banners with its sound, and confetti for a win, then slides the title up on
 * request. Play sets the whole starting state itself, so it can follow an earlier RiseTo.
 */
#include "economy/level_end/level_end_title.h"

#include "engine/particles/particle_emitter.h"
#include "engine/ui/ui.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(LevelEndTitle);

void LevelEndTitle::Describe(Fields& fields) {
    fields.Required("titleRect", titleRect);
    fields.Required("victory", victory);
    fields.Required("defeat", defeat);
    fields.Required("confetti", confetti);
    fields.Optional("startY", startY);
}

void LevelEndTitle::Play(bool isVictory) {
    SetActive(true);
    titleRect->SetAnchoredPosition({0, startY});
    victory->SetActive(isVictory);
    defeat->SetActive(!isVictory);
    PlaySound(isVictory ? AudioID::UILevelComplete : AudioID::UILevelFail);
    if (isVictory) {
        confetti->Play();
        // A win grows from nothing and overshoots, while a defeat starts at 2.5 times its size and
        // drops to 1 with a bounce.
        victory->SetLocalScale(0);
        Tweens().Scale(victory, 1, 0.45f).WithEase(Ease::OutBack, 3).Unscaled();
    } else {
        defeat->SetLocalScale(2.5f);
        Tweens().Scale(defeat, 1, 0.55f).WithEase(Ease::OutBounce).Unscaled();
    }
}

void LevelEndTitle::RiseTo(float y) {
    // Axis 1 is the height; x stays at the 0 that Play set.
    Tweens().SlideAxis(titleRect, 1, y, 0.3f);
}

}  // namespace duskline
