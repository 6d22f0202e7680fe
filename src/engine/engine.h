#pragma once

// What nearly every source file needs; also the precompiled header.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/fields.h"
#include "engine/core/callback.h"
#include "engine/core/device_clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/format.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/core/object_pool.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/save/preferences.h"
#include "engine/save/records.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
