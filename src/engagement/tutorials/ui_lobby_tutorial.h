#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;
class UiRect;
class UiText;

/// The lobby's prompt bar, and the unseen shield that takes every tap between the stages of a tutorial.
class UILobbyTutorial final : public Component {
public:
    void Show(const std::string& prompt);
    void Hide();
    /// Whether the bar holds a prompt, even while it fades in.
    bool IsShown() const { return shown; }
    void ToggleShield(bool state) { shield->SetActive(state); }
    /// How much closer than the spotlight's own place the arrow stands to the control it points at.
    int ArrowMargin() const { return arrowMargin; }

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<UiGroup> canvasGroup;
    Ref<UiText> infoText;
    Ref<UiRect> holder;
    Ref<SceneObject> shield;
    int arrowMargin = 0;
    bool shown = false;
};

}  // namespace duskline
