/*
 * Listens to the bottom bar and makes one of two lists of bound calls, depending on whether the
 * pressed tab is the one to match.
 */
#include "lobby/tabs/tab_change_behaviour.h"

#include "lobby/shell/ui_lobby_manager.h"

namespace duskline {

REGISTER_COMPONENT(TabChangeBehaviour);

void TabChangeBehaviour::Describe(Fields& fields) {
    fields.Optional("TabTypeToMatch", TabTypeToMatch);
    fields.Optional("OnMatchedEvent", OnMatchedEvent);
    fields.Optional("OnUnmatchedEvent", OnUnmatchedEvent);
}

void TabChangeBehaviour::OnStart() {
    UILobbyManager::Instance->bottomNavTabSystem->OnTabSelectEvent.Subscribe(this, &TabChangeBehaviour::OnTabSelect);
}

// Runs for presses only: a page opened through GoToTab, or the first page at start, makes neither
// list run.
void TabChangeBehaviour::OnTabSelect(int tabIndex) {
    const bool matches = tabIndex == static_cast<int>(TabTypeToMatch);
    for (const BoundCall& call : matches ? OnMatchedEvent : OnUnmatchedEvent) call();
}

}  // namespace duskline
