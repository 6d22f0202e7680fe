#pragma once

#include "engine/engine.h"

namespace duskline {

class UiButton;

/// The button that selects a tab.
class TabButton : public Component {
public:
    /// Set by the tab system that owns the button.
    Callback<Ref<TabButton>> OnSelectEvent;
    Ref<UiButton> ButtonComp;
    int Index = 0;

    /// Only the first call counts.
    virtual void Init(int index);
    virtual void OnClick() { OnSelectEvent(this); }
    virtual void OnSelectButton() { isButtonSelected = true; }
    virtual void OnUnselectButton() { isButtonSelected = false; }

protected:
    void Describe(Fields& fields) override;

    bool isButtonSelected = false;

private:
    bool initialized = false;
};

}  // namespace duskline
