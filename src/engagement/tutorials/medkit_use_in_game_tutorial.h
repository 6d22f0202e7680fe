#pragma once

#include "economy/resources/resource_type.h"
#include "engagement/tutorials/tutorial_action_base.h"

namespace duskline {

class PlayerEntity;

/// Pauses the fight and points at the medkit when a player who owns one is first hurt. It starts at most once a level.
class MedkitUseInGameTutorial final : public TutorialActionBase {
public:
    /// Does nothing unless this is a good moment to heal.
    void StartTutorial() override;

private:
    void Init() override;
    void OnTutorialComplete() override;
    void OnLevelStart();
    void OnMedKitUse(ResourceType type);
    bool IsWorthHealing() const;
    bool IsFightOver() const;
    Routine PauseShortly();
    void PointAtMedkit();

    bool _isTutorialStart = false;
    Ref<PlayerEntity> _playerEntity;
    Job pendingPause;
};

}  // namespace duskline
