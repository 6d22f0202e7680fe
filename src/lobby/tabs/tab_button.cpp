/*
 * Binds the UiButton's click to the virtual OnClick, so that a derived button's own handling runs
 * on a press.
 */
#include "lobby/tabs/tab_button.h"

#include "engine/ui/ui_button.h"

namespace duskline {

REGISTER_COMPONENT(TabButton);

void TabButton::Describe(Fields& fields) {
    fields.Required("ButtonComp", ButtonComp);
}

void TabButton::Init(int index) {
    if (std::exchange(initialized, true)) return;
    Index = index;
    ButtonComp->SetOnClick(this, &TabButton::OnClick);
}

}  // namespace duskline
