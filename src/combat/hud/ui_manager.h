#pragma once

#include "core/zones/zone_type.h"
#include "engine/engine.h"

namespace duskline {

class BossRushInGameUi;
class DPIManager;
class UIConsumable;
class UICrosshair;
class UIGameOver;
class UIGameplay;
class UIMegazine;
class UIShoot;
class UITargetIndicatorManager;
class UiBossHealthBar;

/// The lines from which a level's mission is chosen, by the type of its first zone.
struct MissionInfo {
    ZoneType zoneType = ZoneType::HUMAN;
    std::vector<std::string> missionText;

    void Describe(Fields& fields);
};

/// The root of the HUD: holds its pieces, and switches them as the level goes on.
class UIManager final : public Component {
public:
    static inline Ref<UIManager> Instance;
    /// Whether this level's drag hint has been dealt with.
    static inline bool isFirstTutorialShown = false;

    Ref<UIGameplay> uIGameplay;
    Ref<UICrosshair> uICrosshair;
    Ref<UIMegazine> uIMegazine;
    Ref<DPIManager> DamagePointManager;
    Ref<UITargetIndicatorManager> uITargetIndicatorManager;
    Ref<UiBossHealthBar> UiBossInfo;
    Ref<BossRushInGameUi> bossRushInGameUi;
    Ref<UIConsumable> UiConsumable;
    Ref<UIGameOver> UiGameOver;
    Ref<UIShoot> uIShoot;
    std::vector<MissionInfo> missionInfos;

    void ToggleGameplayUI(bool state);

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnCreate() override;
    void OnStart() override;
    void OnClickHome();
    void HideIndicatorUI();
    void ToggleForBossIntro(bool state);

    Job hidingIndicators;
};

}  // namespace duskline
