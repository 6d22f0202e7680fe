/*
 * Fills in a skin's card and shows whether it is highlighted; a click raises the index given to
 * Init.
 */
#include "lobby/weapons/ui_weapon_skin.h"

#include "engine/ui/ui_image.h"

namespace duskline {

REGISTER_COMPONENT(UIWeaponSkin);

void UIWeaponSkin::Describe(Fields& fields) {
    fields.Required("selectedOutline", selectedOutline);
    fields.Required("highlightedOutline", highlightedOutline);
    fields.Required("skinThumbnail", skinThumbnail);
    fields.Action("OnClick", this, &UIWeaponSkin::OnClick);
}

void UIWeaponSkin::Init(int skinIndex, const Asset<Sprite>& icon) {
    index = skinIndex;
    skinThumbnail->SetSprite(icon);
}

void UIWeaponSkin::ToggleHighlight(bool on) {
    // Ends running tweens first, or an entry animation still in progress would overwrite the scale
    // set next.
    CompleteTweens(GetTransform());
    GetTransform()->SetLocalScale(on ? 1.05f : 0.95f);
    highlightedOutline->SetActive(on);
}

}  // namespace duskline
