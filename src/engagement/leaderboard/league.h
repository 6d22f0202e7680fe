#pragma once

#include "engagement/leaderboard/standing.h"

namespace duskline {

class Sprite;
class UiImage;
class UiText;

/// A rung of the ladder on the league panel.
class League final : public Component {
public:
    LeagueType leagueType = LeagueType::NONE;
    Asset<Sprite> trophySprite;
    Color textColor;

    /// Still to be reached.
    void SetLeague();
    void SetCurrentLeague(const Asset<Sprite>& flagIcon, int playerLevel);
    /// Left behind.
    void SetPreviousLeague() { ShowMarks(false, false, false); }

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { SetLeague(); }
    void ShowMarks(bool locked, bool current, bool gift);

    Ref<UiText> leagueText;
    Ref<UiImage> trophyIcon;
    Ref<SceneObject> lockedObj;
    Ref<SceneObject> currentObj;
    Ref<SceneObject> giftObj;
    Ref<UiImage> myFlagImage;
    Ref<UiText> myLevelNumber;
};

}  // namespace duskline
