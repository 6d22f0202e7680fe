#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace duskline {

class SceneObject;

/// Called with each scene or template ("scenes/Level01", "templates/ui/panel") under a root object of its own.
/// Its fields are read, but no hook has run, and it is gone afterwards.
using TreeVisitor = std::function<void(const std::string& name, Ref<SceneObject> root)>;

/// Loads every scene, template and asset, and logs each fault as "file:line: what is wrong".
/// A template that others are built from is checked through them, as it may leave fields for them to fill.
void CheckAllContent(const TreeVisitor& visit = {});

}  // namespace duskline
