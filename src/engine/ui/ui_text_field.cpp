/*
 * Edits one line of text from the keyboard while it has the editing state, which a click starts.
 * Each update rebuilds the text and passes it through SetText, the one place that filters, cuts,
 * shows and announces it. The caret is placed after the letters of the label.
 */
#include "engine/ui/ui_text_field.h"

#include "engine/core/game_time.h"
#include "engine/platform/input.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/ui_text.h"

namespace duskline {
namespace {

// One full blink, half of it shown and half hidden.
constexpr float blinkSeconds = 1;
constexpr float caretGap = 5;

}  // namespace

REGISTER_COMPONENT(UiTextField);

void UiTextField::Describe(Fields& fields) {
    fields.Required("label", label);
    fields.Optional("placeholder", placeholder);
    fields.Optional("caret", caret);
    fields.Optional("text", text);
    fields.Optional("maxLength", maxLength);
}

void UiTextField::AttachTo(UiRect&) {
    if (!label) return;
    // Typed tags must appear as the letters they are.
    label->SetMarkupEnabled(false);
    ShowText();
}

void UiTextField::SetText(std::string value) {
    std::u32string characters = DecodeUtf8(value);
    // Control characters such as line breaks and tabs go before the cut, so they use up none of
    // the length.
    std::erase_if(characters, [](char32_t code) { return code < ' '; });
    value = EncodeUtf8(characters.substr(0, maxLength));
    if (value == text) return;
    text = std::move(value);
    ShowText();
    OnTextChanged.Raise(text);
}

void UiTextField::BeginEditing() {
    editing = true;
    Input::SetTextEntry(true);
}

void UiTextField::EndEditing() {
    // The flag is cleared before the event, so a second call, even from a handler, does nothing.
    if (!std::exchange(editing, false)) return;
    Input::SetTextEntry(false);
    OnEditEnded.Raise(text);
}

void UiTextField::OnUpdate() {
    if (editing) ReadKeyboard();
    if (caret) ShowCaret();
}

void UiTextField::ReadKeyboard() {
    std::u32string characters = DecodeUtf8(text);
    // Works on decoded characters, so a letter of several bytes goes as a whole.
    if (Input::KeyPressed(Key::Backspace) && !characters.empty()) characters.pop_back();
    SetText(EncodeUtf8(characters) + Input::TypedText());
    const bool touchedElsewhere = Input::TouchBegan() && !GetRect()->ContainsScreenPoint(Input::TouchPosition());
    // Comes after SetText, so letters typed in the same frame as Enter are part of the final text.
    if (touchedElsewhere || Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape)) EndEditing();
}

void UiTextField::ShowCaret() {
    caret->SetActive(editing && Wrap(Time::RealNow(), blinkSeconds) < blinkSeconds / 2);
    if (editing) caret->SetLocalPosition({label->TextArea().Max().x + caretGap, label->TextArea().Centre().y, 0});
}

void UiTextField::ShowText() {
    label->SetText(text);
    if (placeholder) placeholder->SetEnabled(text.empty());
}

}  // namespace duskline
