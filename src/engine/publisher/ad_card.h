#pragma once

#include "engine/scene/component.h"

namespace duskline {

class UiImage;
class UiText;

/// The card that stands in for a rewarded ad. The publisher drives it, as no frame hook runs behind it.
class AdCard final : public Component {
public:
    void ShowProgress(float seconds, float totalSeconds);
    bool WasDismissed() const { return dismissed; }

private:
    void Describe(Fields& fields) override;
    void Dismiss() { dismissed = true; }

    Ref<UiImage> bar;
    Ref<UiText> countdown;
    bool dismissed = false;
};

}  // namespace duskline
