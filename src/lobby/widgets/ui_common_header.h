#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class UiGroup;
class UIResourceViewBase;

/// The strip of currency counters at the top of the lobby and the level-end screen. It follows the store.
class UICommonHeader final : public Component {
public:
    /// The latest one created.
    static inline Ref<UICommonHeader> Instance;

    /// Empty for a kind without a counter.
    Ref<UIResourceViewBase> GetResourceView(ResourceType type) const;
    void Show();
    void Hide();
    /// Shows or hides the plus buttons.
    void ChangeResourceButtonState(bool state);
    /// Counts to the store's amounts.
    void UpdateResourceViews(float duration, float delay);
    void UpdateResourceView(ResourceType type, float duration, float delay);
    Tween SetValue(ResourceType type, int amount, float duration);
    void UpdateResourceViewButtonActivity();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnResourceButtonClick(Ref<UIResourceViewBase> view);

    Ref<UiGroup> canvasGroup;
    std::vector<Ref<UIResourceViewBase>> resourceViews;
};

}  // namespace duskline
