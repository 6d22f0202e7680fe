#pragma once

#include "engine/engine.h"

namespace duskline {

class Ui_ConsumableInfo;
class UiGroup;

/// The bar of consumable buttons, on show while a zone is being fought.
class UIConsumable final : public Component {
public:
    /// In bar order; the medkit is first.
    std::vector<Ref<Ui_ConsumableInfo>> allUiConsumableInfos;
    /// Keeps the bar up between zones while the medkit tutorial runs.
    bool isTutorialStart = false;

    void ToggleUI(bool state);
    void LoadAvailableConsumable();
    /// Shows the bar with its medkit button, unlocked or not.
    void ActivateHealthConsumableByForce();

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void FadeBar(bool shown, float seconds);

    Ref<UiGroup> canvasGroup;
};

}  // namespace duskline
