/*
 * Switches one renderer on and off, with both public methods going through Show so that the change
 * event follows each switch.
 */
#include "core/world/walkable_nav_mesh_surface.h"

#include "engine/render/renderer.h"

namespace duskline {

REGISTER_COMPONENT(WalkableNavMeshSurface);

void WalkableNavMeshSurface::Describe(Fields& fields) {
    fields.Required("navmeshRenderer", navmeshRenderer);
}

void WalkableNavMeshSurface::OnCreate() {
    ClaimInstance(Instance);
}

void WalkableNavMeshSurface::OnStart() {
    DisableNavMeshRend();
}

void WalkableNavMeshSurface::DisableNavMeshRend() {
    Show(false);
}

void WalkableNavMeshSurface::EnableNavMeshRend() {
    Show(true);
}

// Also false when there is no renderer.
bool WalkableNavMeshSurface::IsShown() const {
    return navmeshRenderer && navmeshRenderer->IsEnabled();
}

void WalkableNavMeshSurface::Show(bool shown) {
    // Without a renderer nothing changes, so no event is raised either.
    if (!navmeshRenderer) return;
    navmeshRenderer->SetEnabled(shown);
    OnShownChangeEvent.Raise(shown);
}

}  // namespace duskline
