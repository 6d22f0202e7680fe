#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui_element.h"

namespace duskline {

class UiText;

/// One line that the player types after tapping it.
class UiTextField final : public UiElement, public PointerHandler {
public:
    /// Raised when the text changes, by typing or by code.
    Event<std::string> OnTextChanged;
    /// Raised on Enter, on a touch elsewhere, and when it is hidden while being edited.
    Event<std::string> OnEditEnded;

    const std::string& Text() const { return text; }
    /// Cut to its greatest length.
    void SetText(std::string value);

    bool IsEditing() const { return editing; }
    void BeginEditing();
    void EndEditing();

private:
    void Describe(Fields& fields) override;
    void AttachTo(UiRect&) override;
    void OnUpdate() override;
    void OnDisable() override { EndEditing(); }
    void OnPointerClick(const Pointer&) override { BeginEditing(); }
    void ReadKeyboard();
    void ShowCaret();
    void ShowText();

    Ref<UiText> label;
    Ref<UiText> placeholder;
    /// A child of the label.
    Ref<UiRect> caret;
    std::string text;
    /// In characters.
    int maxLength = 16;
    bool editing = false;
};

}  // namespace duskline
