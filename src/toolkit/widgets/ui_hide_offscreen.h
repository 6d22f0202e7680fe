#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;
class UiRect;
class UiScrollView;

/// Hides a list item while it is scrolled out of view. Its object needs a UiGroup.
class UIHideOffscreen final : public Component {
public:
    void Init(Ref<UiScrollView> scrollView, Ref<UiRect> viewport);
    void UpdateVisual();

private:
    void Describe(Fields& fields) override { fields.Optional("animate", animate); }
    void OnLoaded() override;
    void OnEnable() override {
        AfterRealTime(0, [this] { UpdateVisual(); });
    }

    Ref<UiGroup> canvasGroup;
    Ref<UiRect> viewRect;
    Ref<UiScrollView> scrollRect;
    /// Whether it pops as it comes back.
    bool animate = false;
    bool isVisible = true;
};

}  // namespace duskline
