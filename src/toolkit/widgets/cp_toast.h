#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;
class UiText;

/// Counts the player's combat power up or down for a moment when it changes.
class CP_Toast final : public Component {
public:
    void OnCPChange(int TotalCP, int Inc);

private:
    void Describe(Fields& fields) override;

    Ref<UiGroup> CG;
    Ref<UiText> CP;
    Ref<UiText> CP_inc;
    Ref<SceneObject> UpArrow;
    Ref<SceneObject> DownArrow;
    Color PositiveColor;
    Color NegetiveColor;
};

}  // namespace duskline
