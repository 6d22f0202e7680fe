#pragma once

namespace duskline {

/// The fixed difficulties of a boss rush. `None` stands for the campaign, which adapts to the player.
enum class DifficultyType { Normal, SemiHard, Hard, VeryHard, None };

}  // namespace duskline
