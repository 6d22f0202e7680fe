#pragma once

#include "engine/engine.h"

namespace duskline {

class UiRect;
class UiText;

/// One slot of the multiplier's strip.
class MultiplierEntity final : public Component {
public:
    int MultiplyBy = 1;
    Ref<UiRect> RectTransform;
    Ref<UiText> MultiplierNumberText;

    /// Whether the two overlap; touching does not count.
    bool Contains(Ref<UiRect> other) const;
    /// In pixels.
    bool Contains(Vec2 screenPos) const;
    /// Enlarges its number, or lets it shrink back.
    void Highlight(bool isHighlighted);

private:
    void Describe(Fields& fields) override;

    bool highlighted = false;
};

}  // namespace duskline
