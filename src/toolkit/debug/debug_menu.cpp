/*
 * Parks a panel one panel height up when the component starts, then slides it between there and 0
 * on demand. Both slides are also registered as named actions.
 */
#include "toolkit/debug/debug_menu.h"

#include "engine/ui/ui_rect.h"

namespace duskline {

REGISTER_COMPONENT(DebugMenu);

void DebugMenu::Describe(Fields& fields) {
    fields.Required("debugPanel", debugPanel);
    fields.Action("ShowDebugPanel", this, &DebugMenu::ShowDebugPanel);
    fields.Action("CloseDebugPanel", this, &DebugMenu::CloseDebugPanel);
}

void DebugMenu::OnStart() {
    // Only y changes; x stays as laid out. A panel 300 high waits at y 300 and is shown at 0.
    debugPanel->SetAnchoredPosition({debugPanel->AnchoredPosition().x, debugPanel->Height()});
}

void DebugMenu::ShowDebugPanel() {
    Tweens().SlideAxis(debugPanel, 1, 0, 0.2f);
}

void DebugMenu::CloseDebugPanel() {
    Tweens().SlideAxis(debugPanel, 1, debugPanel->Height(), 0.1f);
}

}  // namespace duskline
