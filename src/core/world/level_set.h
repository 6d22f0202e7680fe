#pragma once

#include "engine/scene/component.h"

namespace duskline {

/// Scenery that is laid out under a zone but must outlast it: the World takes it over when the level is created.
class LevelSet final : public Component {};

}  // namespace duskline
