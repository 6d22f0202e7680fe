#pragma once

#include "engine/scene/component.h"

namespace duskline {

/// Marks the models on its object and below it as standing still, so that they are merged into a few draws and cast
/// shadows on every preset. One that moves or changes all the same is drawn by itself from then on.
class StaticScenery final : public Component {};

}  // namespace duskline
