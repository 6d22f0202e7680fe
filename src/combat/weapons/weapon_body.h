#pragma once

#include "engine/engine.h"

namespace duskline {

class Outline;
class WeaponEntityGun;

/// The visible body of a gun in one skin, with the attachments that upgrades earn.
class WeaponBody final : public Component {
public:
    static constexpr int AttachmentAddLevelGap = 2;
    Ref<WeaponEntityGun> WeaponEntity;

    static int AttachmentsAt(int level) { return std::max(0, (level - 1) / AttachmentAddLevelGap); }

    void Init(Ref<WeaponEntityGun> gun) { WeaponEntity = gun; }
    /// With `showVFX`, a newly earned attachment pulses.
    void SetupAttachments(int level, bool showVFX);

private:
    void Describe(Fields& fields) override;
    void Highlight(Ref<Outline> outline);

    /// In the order they are earned. Each is the outline on the attachment's own object.
    std::vector<Ref<Outline>> attachmentParts;
    Tween attachmentVFXTween;
};

}  // namespace duskline
