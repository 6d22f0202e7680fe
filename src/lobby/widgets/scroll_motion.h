#pragma once

#include "engine/engine.h"

namespace duskline {

class UiScrollView;

/// Glides a list to a position: 1 is its top and 0 its bottom.
Tween ScrollVertically(Ref<UiScrollView> view, float position, float seconds);
/// Glides a row to a position: 0 is its left end.
Tween ScrollHorizontally(Ref<UiScrollView> view, float position, float seconds);

}  // namespace duskline
