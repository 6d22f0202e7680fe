/*
 * Opens and closes the options window on F1 or through the Toggle action, and asks the console for
 * the living options each time it opens.
 */
#include "engine/console/debug_panel.h"

#include "engine/console/debug_console.h"
#include "engine/console/debug_row.h"
#include "engine/platform/input.h"

namespace duskline {

REGISTER_COMPONENT(DebugPanel);

void DebugPanel::Describe(Fields& fields) {
    fields.Required("window", window);
    fields.Required("list", list);
    fields.Required("rowTemplate", rowTemplate);
    fields.Action("Toggle", this, &DebugPanel::Toggle);
}

void DebugPanel::OnCreate() {
    if (!Runtime::Current().Settings().debug) DestroyObject();
}

void DebugPanel::OnUpdate() {
    if (Input::KeyPressed(Key::F1)) Toggle();
}

void DebugPanel::Toggle() {
    window->SetActive(!window->IsActiveSelf());
    // Rows are built only on opening, so an option added while the window is open gets its row the
    // next time.
    if (window->IsActiveSelf()) ListOptions();
}

void DebugPanel::ListOptions() {
    list->DestroyChildren();
    for (const DebugConsole::Option& option : Use<DebugConsole>().Options()) {
        Instantiate<DebugRow>(rowTemplate, list)->Show(option);
    }
}

}  // namespace duskline
