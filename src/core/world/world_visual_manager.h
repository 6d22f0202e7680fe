#pragma once

#include "core/world/world_visual_data.h"
#include "engine/engine.h"

namespace duskline {

/// Applies a level's visual preset, and plays its ambience for as long as the level runs.
class WorldVisualManager final : public Component {
public:
    static inline Ref<WorldVisualManager> Instance;
    /// The preset in force; empty outside a level.
    static inline Asset<WorldVisualData> CurrentWorldVisualData;
    static inline Event<const WorldVisualData&> OnWorldVisualUpdateEvent;

    void OnUpdateData();

    WorldVisualType CurrentWorldVisualType = WorldVisualType::Industrial_Area_Day;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Asset<WorldVisualData> FindPreset() const;
    Routine ApplyNextFrame();
    void StopAmbience();

    std::vector<Asset<WorldVisualData>> worldVisualDataList;
    std::string playingAmbience;
};

}  // namespace duskline
