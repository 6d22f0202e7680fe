#pragma once

#include "lobby/widgets/ui_resource_view_base.h"

namespace duskline {

/// A reward out of a chest or the roulette.
class ChestBoxRewardCard final : public UIResourceViewBase {
public:
    using UIResourceViewBase::SetData;
    void SetData(const ResourceInfoPtr& data, bool showTitle, bool showBoost);

private:
    void Describe(Fields& fields) override;
    void SetupTierLook(int tierIndex);

    Ref<UiText> titleText;
    Ref<SceneObject> firstTimeInfo;
    Ref<SceneObject> BoostBorder;
    /// First tier first.
    std::vector<Ref<SceneObject>> tierLooks;
};

}  // namespace duskline
