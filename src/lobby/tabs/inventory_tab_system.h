#pragma once

#include "lobby/tabs/tab_system.h"

namespace duskline {

/// A tab bar inside a page, whose holder takes the height of the page on show.
class InventoryTabSystem final : public TabSystem {
public:
    /// Goes back to the default page when the page around it is shown.
    void OnToggleInventoryView(bool state);
    void SetActiveWindow(int index);

private:
    void Describe(Fields& fields) override;
    void OnEnable() override { RefreshLayout(); }
    void OnClickAnyTabButton(Ref<TabButton> button, bool switchWindowInstantly) override;
    void RefreshLayout();

    Ref<UiRect> TabHolder;
    std::vector<Ref<UiRect>> refreshLayouts;
};

}  // namespace duskline
