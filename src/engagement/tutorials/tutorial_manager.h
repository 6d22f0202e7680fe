#pragma once

#include "engine/engine.h"

namespace duskline {

enum class TutorialStepType {
    None,
    EquipNewLightGun,
    OpenChest,
    PurchaseHeatlhKit,
    UseMedKit,
    EquipNewHeavyGun,
    SwitchToHeavyGun,
    UpgradeWayfarer,
    UpgradeHeavyGun,
    EquipGear,
    UpgradeGear,
    MergeGear,
    UpgradeGun
};

struct TutorialStepInfo {
    TutorialStepType tutorialStepType = TutorialStepType::None;
    /// The level number, from 1, at which the step is due.
    int Level = 0;
    bool IsComplete = false;

    void Describe(Fields& fields);
};

/// Knows when each tutorial step is due, which are done for good, and which one runs now.
class TutorialManager final : public Component {
public:
    /// Running or armed; not stored.
    TutorialStepType CurrentTutorialStep = TutorialStepType::None;
    std::vector<std::shared_ptr<TutorialStepInfo>> TutorialStepInfoList;

    /// Null for a step that is not listed.
    std::shared_ptr<TutorialStepInfo> GetTutorialStepInfoOfType(TutorialStepType type) const;
    void SetCurrentTutorialStep(TutorialStepType type) { CurrentTutorialStep = type; }
    TutorialStepType GetCurrentTutorialStep() const { return CurrentTutorialStep; }
    void OnTutorialStepComplete(TutorialStepType type);
    void CompleteAllTutorial();

    void Save() const;
    /// A stored list replaces the designer's, levels included, unless it has another format number.
    void Load();
    void Delete() const;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { Load(); }
    void OnStart() override;

    /// Raise it to bring in a changed list; that resets every player's tutorials.
    int saveID = 2;
};

}  // namespace duskline
