#pragma once

#include "engine/render/property_set.h"
#include "engine/scene/component.h"

namespace duskline {

class DrawList;

/// A component that itself draws the renderers below it, as a canvas does between its panels. Cameras leave them to it.
class RendererHost {
public:
    virtual ~RendererHost() = default;
};

/// Something that cameras draw while it is enabled.
class Renderer : public Component {
public:
    /// Adds what it looks like now. It changes nothing that the game can see.
    virtual void Submit(DrawList& list) = 0;
    /// Whether a RendererHost above it draws it.
    virtual bool IsHosted() const;

    /// Shader properties for this renderer alone, over those of its material.
    PropertySet properties;
    /// Among see-through things, a higher order is drawn later; within an order, the farthest first.
    int order = 0;

protected:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace duskline
