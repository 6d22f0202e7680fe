#pragma once

#include "engine/engine.h"

namespace duskline {

class Outline;

/// A figure on the first-run stage, which lights up when picked.
class SelectableCharacter final : public Component {
public:
    void ToggleSelectionState(bool state);

private:
    void Describe(Fields& fields) override;

    /// The figure's tint: not picked, then picked.
    std::vector<Color> colors;
    Ref<Outline> outlinable;
    /// Shown under the picked figure.
    Ref<SceneObject> baseObject;
    Color outlineColor;
    Tween outlineColorTween;
};

}  // namespace duskline
