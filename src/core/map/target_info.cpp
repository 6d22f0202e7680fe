/*
 * Shows the given sprite in its one image, in place of the one before.
 */
#include "core/map/target_info.h"

#include "engine/ui/ui_image.h"

namespace duskline {

REGISTER_COMPONENT(TargetInfo);

void TargetInfo::Describe(Fields& fields) {
    fields.Required("icon", icon);
}

void TargetInfo::SetIcon(Asset<Sprite> sprite) {
    icon->SetSprite(std::move(sprite));
}

}  // namespace duskline
