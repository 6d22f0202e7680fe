#pragma once

#include "engine/engine.h"

namespace duskline {

class UiImage;

/// The dot of one zone.
class ZoneCountUiInfo final : public Component {
public:
    void ShowPlaying();
    void ShowComplete();

private:
    void Describe(Fields& fields) override;

    Ref<UiImage> image;
    Color zonePlayingColor;
    Color zoneCompleteColor;
};

/// A dot for each zone of the level, unless it opens on a boss.
class UiZoneCountViewManager final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLevelStart();
    void OnZoneStart();
    void OnZoneComplete();

    Asset<Template> dotTemplate;
    Ref<Transform> contentHolder;
    std::vector<Ref<ZoneCountUiInfo>> zoneCountUiInfos;
    std::size_t zoneCount = 0;
};

}  // namespace duskline
