#pragma once

#include "engagement/leaderboard/standing.h"

namespace duskline {

class Sprite;
class UiImage;
class UiRect;
class UiText;

/// A row of the leaderboard.
class Profile final : public Component {
public:
    /// The rank that the row stands for, and is sorted by.
    int SerialNumber = 0;
    int PlayerLevelNumber = 0;
    /// Its face, which is lifted out of the list during a climb.
    Ref<UiRect> separateChild;

    void SetProfile(const leaderboard::PlayerProfile& playerProfile, const Asset<Sprite>& flag, bool mainProfile);
    void UpdateSerial(int serial);

private:
    void Describe(Fields& fields) override;

    Ref<UiText> serialText;
    /// Shows the level.
    Ref<UiText> playerRankText;
    Ref<UiText> nameText;
    Ref<UiImage> flagIcon;
    Ref<UiImage> profileBackGround;
    Asset<Sprite> mainProfileSprite;
    Asset<Sprite> rivalSprite;
};

}  // namespace duskline
