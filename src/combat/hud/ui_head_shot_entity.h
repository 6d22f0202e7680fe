#pragma once

#include "engine/engine.h"

namespace duskline {

class Camera;
class UiGroup;
class UiRect;

/// Pops up over a head that was hit.
class UIHeadShotEntity final : public Component {
public:
    void Show(Vec3 worldPoint, Ref<Camera> camera);

private:
    void Describe(Fields& fields) override;
    Routine Hover(Vec3 worldPoint, Ref<Camera> camera);

    Ref<UiGroup> canvasGroup;
    Ref<UiRect> holder;
    /// In canvas units.
    Vec2 offset{0, 450};
};

}  // namespace duskline
