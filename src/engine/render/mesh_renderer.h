#pragma once

#include "engine/content/asset.h"
#include "engine/render/renderer.h"

namespace duskline {

class Model;
struct Material;
struct MeshDraw;

/// Draws a model. The usual material has the colours "_Color" and "_Tint", which multiply, and "_EmissionColor", which
/// adds.
class MeshRenderer : public Renderer {
public:
    void Submit(DrawList& list) override;
    bool IsHosted() const override { return motion != Motion::Still && Renderer::IsHosted(); }

    Asset<Model> model;
    /// "surface" when empty.
    Asset<Material> material;
    bool castsShadow = true;

protected:
    void Describe(Fields& fields) override;
    MeshDraw BasicDraw();

private:
    enum class Motion { Unknown, Still, Moving };

    bool IsStillScenery();

    Motion motion = Motion::Unknown;
    Mat4 restingPlace;
};

}  // namespace duskline
