#pragma once

#include "core/difficulty/difficulty_type.h"
#include "engine/engine.h"

namespace duskline {

class UiImage;
class UiText;

/// The running trial's boss and difficulty, on the panels that end it.
struct TrialBossLine {
    Ref<UiImage> bossIcon;
    Ref<UiText> bossNameText;
    Ref<UiText> bossDifficultyText;

    void Describe(Fields& fields);
    void InItBossInfo() const;
    static std::string_view GetBossDifficultyText(DifficultyType difficultyType);
};

}  // namespace duskline
