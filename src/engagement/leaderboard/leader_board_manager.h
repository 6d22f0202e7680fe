#pragma once

#include "engagement/leaderboard/standing.h"

namespace duskline {

class LeagueSystem;
class Profile;
class ProfileNameGenerator;
class Sprite;
class UiScrollView;

/// Shows the player among made-up rivals, and their climb for the stars they have won.
class LeaderBoardManager final : public Component {
public:
    /// The player's stored entry; a new one when there is none.
    leaderboard::PlayerProfile MyProfile() const;
    /// Whether the player has an entry yet.
    static bool ProfileSet();
    /// Starts the player anew, at the last rank of the lowest league.
    leaderboard::PlayerProfile SetMyProfile(const std::string& profileName, int spriteIndex, int playerLevel) const;
    /// Keeps the rank and the league. An empty name becomes the default one.
    void SetProfile(const std::string& profileName, int flagIndex, int playerLevel) const;
    static void Save(const leaderboard::PlayerProfile& playerProfile);
    Asset<Sprite> FlagOf(const leaderboard::PlayerProfile& playerProfile) const;

    /// The rank first slips a little, then climbs for the stars. The callback runs when the rows are at rest.
    void ShowLeaderBoard(int star, Callback<> endCallBack = {});

private:
    void Describe(Fields& fields) override;
    void OnStart() override { ApplyProfile(); }
    /// Takes over the name, the flag and the level that the player chose in the lobby.
    void ApplyProfile() const;
    void SetUpLeaderBoardProfile(const leaderboard::PlayerProfile& mine);
    void ScrollNewPosition(int newSerial);
    void Climb(Ref<Profile> passed, int newSerial);
    void TakePlace(int newSerial);
    /// The scroll position that puts the row in the middle, or as near as the list's ends allow.
    float GetSnapToPositionToBringChildIntoView(Ref<Profile> child) const;

    Asset<ProfileNameGenerator> profileNameGenerator;
    Asset<leaderboard::RankRules> rules;
    Ref<LeagueSystem> leagueSystem;
    Ref<UiScrollView> scrollRect;
    /// Holds the player's face above the list while it scrolls.
    Ref<Transform> profileTempChildHolder;
    Asset<Template> rowTemplate;
    int totalGenerate = 0;

    std::vector<Ref<Profile>> generatedProfile;
    Ref<Profile> myProfileItem;
    Callback<> OnEndCallBack;
    Tween climb;
};

}  // namespace duskline
