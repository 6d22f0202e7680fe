#pragma once

#include "engine/engine.h"

namespace duskline {

class Camera;
class Sprite;
class UiImage;

enum class UIIndicatorType { Enemy, Granade };

/// A marker at the screen's edge for something beyond it, and for a threat also a ring around it while it is in view.
class UITargetIndicatorEntity final : public Component {
public:
    void Init(Ref<Transform> newTarget, bool alsoOnScreen, UIIndicatorType type);
    Ref<Transform> Target() const { return target; }
    void Follow(const Camera& camera);

private:
    void Describe(Fields& fields) override;
    /// Turns it to point out over the edge that the position lies beyond.
    void SetAlignment(Vec2 position, Vec2 screen);

    Ref<Transform> onScreenHolder;
    Ref<SceneObject> offScreenHolder;
    /// Pulses, for a threat.
    Ref<Transform> ArrowHolder;
    Ref<UiImage> icon;
    std::map<UIIndicatorType, Asset<Sprite>> iconTypes;
    Ref<Transform> target;
    bool showOnScreen = false;
};

}  // namespace duskline
