#pragma once

namespace duskline {

/// `Normal` is the campaign, `Trial` the boss rush.
enum class GameMode { None, Normal, Trial };

}  // namespace duskline
