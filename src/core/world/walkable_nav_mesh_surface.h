#pragma once

#include "engine/engine.h"

namespace duskline {

class Renderer;

/// Holds the drawing of a level's walkable ground, for testers to show from the debug panel. A level starts with it
/// hidden.
class WalkableNavMeshSurface final : public Component {
public:
    static inline Ref<WalkableNavMeshSurface> Instance;
    /// Raised with whether the ground is now drawn, each time it is hidden or shown.
    static inline Event<bool> OnShownChangeEvent;

    void DisableNavMeshRend();
    void EnableNavMeshRend();
    bool IsShown() const;

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void Show(bool shown);

    Ref<Renderer> navmeshRenderer;
};

}  // namespace duskline
