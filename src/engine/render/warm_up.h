#pragma once

#include "engine/content/asset.h"

namespace duskline {

struct Template;

/// Does now, behind a loading screen, what the template's first instance would otherwise do in mid-play: reads and
/// expands its file, loads the assets that its fields name, and builds its models at every detail.
void WarmUp(const Asset<Template>& source);

}  // namespace duskline
