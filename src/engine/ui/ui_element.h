#pragma once

#include "engine/ui/ui_rect.h"

namespace duskline {

/// A component of the interface. Its object must have a UiRect.
class UiElement : public Component {
public:
    Ref<UiRect> GetRect() const { return UiRect::From(GetTransform().Get()); }

protected:
    void OnLoaded() override;
    void OnCreate() override;
    /// Links it with its rectangle, once it has been loaded or added. May run twice.
    virtual void AttachTo(UiRect&) {}
};

}  // namespace duskline
