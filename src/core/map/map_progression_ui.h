#pragma once

#include "core/map/progression_item.h"

namespace duskline {

class Indicator;
class UIProgressionData;
struct ProgressionInfo;

/// Builds the current chapter's map: a node for each level, along a dotted path.
class MapProgressionUI final : public Component {
public:
    std::vector<Ref<ProgressionItem>> items;

    /// `level` is the place in the level list, `incrementalLevel` the count of levels won, which never wraps.
    void SetProgression(int level, int incrementalLevel);

private:
    void Describe(Fields& fields) override;
    static ProgressionType GeProgressionType(int index, int select);
    /// `startLevel` is the never-wrapping count of the chapter's first level.
    void Setup(const ProgressionInfo& info, int selectIndex, int startLevel);
    void CreateItem(const std::vector<Vec2>& waypoints);
    Ref<ProgressionItem> GetNewItem();
    void CreatePath(const std::vector<Vec2>& waypoints);

    Asset<UIProgressionData> uiProgressionData;
    Asset<Template> nodeTemplate;
    Asset<Template> dotTemplate;
    Ref<Transform> itemHolder;
    /// Holds the dots.
    Ref<Transform> pathBuilder;
    /// Pulses under the current level.
    Ref<Indicator> indicator;
    Ref<UiImage> backgroundImage;
    /// Canvas units from one dot to the next.
    float pathSpacing = 70;
};

}  // namespace duskline
