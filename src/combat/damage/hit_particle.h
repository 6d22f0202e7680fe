#pragma once

#include "engine/engine.h"

namespace duskline {

/// Makes a bullet that hits this shootable strike sparks, and perhaps leave a mark.
class HitParticle final : public Component {
public:
    bool placeHitMark = true;

private:
    void Describe(Fields& fields) override;
};

}  // namespace duskline
