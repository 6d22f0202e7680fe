#pragma once

#include "engine/engine.h"

namespace duskline {

class ParticleEmitter;

/// The breakable version of a cover's scenery; its children are the pieces.
class FractureCoverModel final : public Component {
public:
    void Explode();

private:
    void Describe(Fields& fields) override;

    Ref<ParticleEmitter> breakParticle;
};

}  // namespace duskline
