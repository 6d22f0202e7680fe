#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;

/// A tab's page. Every page starts as selected, so the one shown first is never told that it is shown.
class TabWindow : public Component {
public:
    /// True when the page is switched to, false when it is left.
    Event<bool> OnToggleEvent;

    bool IsSelected() const { return isSelected; }
    virtual void OnSelectWindow() { SetSelected(true); }
    void OnUnselectWindow() { SetSelected(false); }

private:
    void SetSelected(bool state);

    bool isSelected = true;
};

/// A page of the bottom bar.
class BottomNavTabWindow final : public TabWindow {
public:
    void OnSelectWindow() override;

private:
    void Describe(Fields& fields) override;

    Ref<UiGroup> canvasGroup;
};

/// A page of an inner tab bar; its own screen shows and hides it.
class InventoryTabWindow final : public TabWindow {};

}  // namespace duskline
