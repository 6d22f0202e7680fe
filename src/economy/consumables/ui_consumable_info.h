#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class UiButton;
class UiGroup;
class UiImage;
class UiText;

/// One button of the consumable bar: shows the count, spends a unit, then cools down.
class Ui_ConsumableInfo final : public Component {
public:
    ResourceType consumableType = ResourceType::None;
    Ref<UiButton> button;

    void SetCountText(int value);
    /// Dims the button when it is not opaque.
    void SetTransparency(bool opaque);

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnConsumableButtonClick();
    void StartFillAnim();

    Ref<UiText> countText;
    Ref<UiImage> fillImage;
    Ref<UiGroup> CG;
};

}  // namespace duskline
