#pragma once

#include "engagement/tutorials/tutorial_action_base.h"

namespace duskline {

/// Pauses at the start of a zone to ask for the heavy gun, until any tap. No level holds it: there is no such gun yet.
class SwitchHeavyGunInGameTutorial final : public TutorialActionBase {
public:
    void StartTutorial() override;

private:
    void Init() override;
    void OnTutorialComplete() override;
    void OnZoneStart();
    Routine CompleteOnTap();

    Job tapWait;
};

}  // namespace duskline
