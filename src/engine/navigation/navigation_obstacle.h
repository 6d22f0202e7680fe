#pragma once

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace duskline {

/// A box that agents walk round while it is enabled, and that nothing else notices. Fields: `center`, `size`.
class NavigationObstacle final : public Component {
public:
    Volume WorldVolume() const;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 center;
    Vec3 size{1};
};

}  // namespace duskline
