/*
 * Keeps a difficulty level in the preferences, starting at the minimum, and moves it one step up
 * or, from above zero, straight back to zero.
 */
#include "core/difficulty/difficulty_level_info.h"

#include "toolkit/foundations/utility.h"

namespace duskline {

void DifficultyLevelInfo::Setup(int min, int max) {
    minDifficultyLevel = min;
    maxDifficultyLevel = max;
}

int DifficultyLevelInfo::DifficultyLevel() const {
    return Preferences::GetInt(key, minDifficultyLevel);
}

void DifficultyLevelInfo::SetDifficultyLevel(int level) {
    // Stored as given; the limits are applied only by the increment and decrement.
    Preferences::SetInt(key, level);
}

void DifficultyLevelInfo::IncrementDifficultyLevel() {
    if (DifficultyLevel() < maxDifficultyLevel) SetDifficultyLevel(DifficultyLevel() + 1);
}

void DifficultyLevelInfo::DecrementDifficultyLevel() {
    const int level = DifficultyLevel();
    // With a minimum of -3, a level of 4 goes to 0, then -1, -2 and -3, where it stays.
    if (level > 0) {
        SetDifficultyLevel(0);
    } else if (level > minDifficultyLevel) {
        SetDifficultyLevel(level - 1);
    }
}

float DifficultyLevelInfo::GetDifficultyLevel() const {
    return Utility::Map(DifficultyLevel(), 0, maxDifficultyLevel, 0, 1);
}

}  // namespace duskline
