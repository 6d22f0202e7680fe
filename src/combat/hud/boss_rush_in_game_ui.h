#pragma once

#include "core/map/progression_item.h"

namespace duskline {

class UIProgressionData;
class UiGroup;
class UiSlider;

/// The strip of a trial's four stages, shown for a moment as each of them starts.
class BossRushInGameUi final : public Component {
public:
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    void ShowStage(int index, ProgressionType type);
    void Advance();
    void SelectCurrent();

    Asset<UIProgressionData> uiProgressionData;
    Ref<UiGroup> contentHolder;
    std::vector<Ref<ProgressionItem>> progressionItems;
    Ref<UiSlider> slider;
    int currentIndex = 0;
};

}  // namespace duskline
