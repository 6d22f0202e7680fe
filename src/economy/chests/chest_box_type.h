#pragma once

namespace duskline {

/// The names are sent in analytics.
enum class ChestBoxType { SMALL, MEDIUM, LARGE, EXTRA_LARGE, MINI, NONE };

/// The chests that the game asks for by number.
namespace chest_index {
inline constexpr int none = -1;
inline constexpr int loot = 0;
inline constexpr int small = 1;
inline constexpr int medium = 2;
inline constexpr int large = 3;
inline constexpr int firstLobbyChest = 7;
inline constexpr int achievementPool = 8;
inline constexpr int adDeal = 9;
}  // namespace chest_index

}  // namespace duskline
