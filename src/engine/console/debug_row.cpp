/*
 * Shows one option as a run button or as an editable value, and passes presses, steps and typed
 * text to the console by the option's name. An accepted edit comes back through the console's
 * change event, which calls Refresh.
 */
#include "engine/console/debug_row.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"

namespace duskline {

REGISTER_COMPONENT(DebugRow);

void DebugRow::Describe(Fields& fields) {
    fields.Required("label", label);
    fields.Required("runButton", runButton);
    fields.Required("editor", editor);
    fields.Required("value", value);
    fields.Action("Run", this, &DebugRow::Run);
    fields.Action("Nudge", this, &DebugRow::Nudge);
}

void DebugRow::Show(DebugConsole::Option shown) {
    option = std::move(shown);
    GetObject()->SetName(option.name);
    label->SetText(option.name);
    runButton->SetActive(!option.get);
    editor->SetActive(bool(option.get));
    value->OnEditEnded.Subscribe(this, &DebugRow::Enter);
    Use<DebugConsole>().OnChangeEvent.Subscribe(this, &DebugRow::Refresh);
    Refresh();
}

void DebugRow::Run() {
    Use<DebugConsole>().Run(option.name);
}

void DebugRow::Nudge(int by) {
    Use<DebugConsole>().Nudge(option.name, by);
}

void DebugRow::Enter(const std::string& text) {
    // Refused text raises no change event, so the field is put back to the current value here.
    if (!Use<DebugConsole>().Set(option.name, text)) Refresh();
}

void DebugRow::Refresh() {
    // The getter may refer to a variable inside the owner.
    if (option.get && option.owner.IsAlive()) value->SetText(option.get());
}

}  // namespace duskline
