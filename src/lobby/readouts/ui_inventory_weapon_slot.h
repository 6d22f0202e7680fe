#pragma once

#include "engine/engine.h"

namespace duskline {

class UiImage;
struct WeaponData;

/// Shows a gun's picture, or a plus sign while it is empty.
class UIInventoryWeaponSlot final : public Component {
public:
    /// An empty slot ignores clicks.
    Event<> OnClickEvent;

    void Setup(Asset<WeaponData> gun);

private:
    void Describe(Fields& fields) override;
    void OnClick();

    Ref<UiImage> icon;
    Ref<SceneObject> plus;
    Asset<WeaponData> weaponData;
};

}  // namespace duskline
