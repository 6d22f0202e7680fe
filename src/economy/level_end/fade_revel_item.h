#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;
class UiRect;

/// One of a list of things that come into view in turn, each shrinking into place. It runs on real time.
class FadeRevelItem final : public Component {
public:
    Ref<UiGroup> CG;
    Ref<UiRect> rect;

    /// The index is its place in the list.
    void Show(int index, Callback<> onComplete = {});
    void Hide();

private:
    void Describe(Fields& fields) override;

    /// Seconds for each place before its own.
    float Delay = 0.15f;
    float Duration = 0.2f;
    Ease EaseType = Ease::Linear;
};

}  // namespace duskline
