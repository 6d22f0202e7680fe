#pragma once

#include "engine/engine.h"

namespace duskline {

class Sprite;
class UiImage;

/// A skin's card on the weapons tab.
class UIWeaponSkin final : public Component {
public:
    /// Carries its index.
    Event<int> OnClickEvent;

    void Init(int skinIndex, const Asset<Sprite>& icon);
    /// The skin being looked at.
    void ToggleHighlight(bool on);
    /// The skin that the gun wears.
    void ToggleSelected(bool on) { selectedOutline->SetActive(on); }

private:
    void Describe(Fields& fields) override;
    void OnClick() { OnClickEvent.Raise(index); }

    int index = 0;
    Ref<SceneObject> selectedOutline;
    Ref<SceneObject> highlightedOutline;
    Ref<UiImage> skinThumbnail;
};

}  // namespace duskline
