/*
 * Fades the lobby's prompt bar in and out, growing it to full height whenever a prompt is shown.
 * The shown flag changes at once, ahead of the tweens.
 */
#include "engagement/tutorials/ui_lobby_tutorial.h"

#include "engine/ui/ui.h"

namespace duskline {
namespace {

constexpr float fadeSeconds = 0.1f;
constexpr float growSeconds = 0.3f;
constexpr float barHeight = 180;

}  // namespace

REGISTER_COMPONENT(UILobbyTutorial);

void UILobbyTutorial::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("infoText", infoText);
    fields.Required("holder", holder);
    fields.Required("shield", shield);
    fields.Optional("arrowMargin", arrowMargin);
}

void UILobbyTutorial::OnCreate() {
    canvasGroup->SetAlpha(0);
}

void UILobbyTutorial::Show(const std::string& prompt) {
    shown = true;
    infoText->SetText(prompt);
    Tweens().Fade(canvasGroup, 1, fadeSeconds);
    const auto setHeight = [this](float height) { holder->SetSize({holder->Width(), height}); };
    // Collapses the bar first, so that a second Show grows it from nothing again. OutBack carries
    // it a little past barHeight before it settles there.
    setHeight(0);
    Tweens().Value(0, barHeight, growSeconds, setHeight).WithEase(Ease::OutBack);
}

void UILobbyTutorial::Hide() {
    shown = false;
    Tweens().Fade(canvasGroup, 0, fadeSeconds);
}

}  // namespace duskline
