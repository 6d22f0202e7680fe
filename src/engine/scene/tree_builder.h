#pragma once

#include <span>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace duskline {

/// Creates the objects, reads their fields and runs their OnLoaded. They stay dormant until
/// SceneGraph::RefreshActivity. `scene` counts only when there is no parent.
std::vector<SceneObject*> BuildTrees(std::span<const Blueprint> trees, Transform* parent, const std::string& scene);

}  // namespace duskline
