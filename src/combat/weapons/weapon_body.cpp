/*
 * Shows as many attachments as the gun's level has earned, and pulses the outline of the latest
 * one when it was not shown before.
 */
#include "combat/weapons/weapon_body.h"

#include "engine/render/outline.h"

namespace duskline {

REGISTER_COMPONENT(WeaponBody);

void WeaponBody::Describe(Fields& fields) {
    fields.Optional("attachmentParts", attachmentParts);
}

void WeaponBody::SetupAttachments(int level, bool showVFX) {
    attachmentVFXTween.Complete();
    const int earned = std::min(AttachmentsAt(level), static_cast<int>(attachmentParts.size()));
    // Read before the loop below activates the parts. Level 5 earns (5 - 1) / 2 = 2, so the part
    // at index 1 is checked.
    const bool isNew = earned > 0 && !attachmentParts[earned - 1]->IsActiveSelf();
    for (int i = 0; i < std::ssize(attachmentParts); ++i) attachmentParts[i]->SetActive(i < earned);
    if (showVFX && isNew) Highlight(attachmentParts[earned - 1]);
}

void WeaponBody::Highlight(Ref<Outline> outline) {
    outline->SetEnabled(true);
    // One pass from 0 to 10 takes the sine's absolute value through three peaks.
    attachmentVFXTween = Tweens()
                             .Value(0, 10, 1, [outline](float phase) { outline->dilation = std::abs(std::sin(phase)); })
                             .WithEase(Ease::Linear)
                             .Loops(5, Loop::Yoyo)
                             .OnComplete([outline] { outline->SetEnabled(false); });
}

}  // namespace duskline
