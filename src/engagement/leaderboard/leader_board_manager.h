#pragma once

#include "engagement/leaderboard/standing.h"

namespace duskline {

class LeagueSystem;
class Profile;
class ProfileNameGenerator;
class Sprite;
class UiScrollView;

/// Shows the player among made-up rivals, and their climb for the stars they have won. It holds the player's standing:
/// loaded once as the panel starts, changed only here, and stored once for each change.
class LeaderBoardManager final : public Component {
public:
    /// The player's standing as it is now.
    const leaderboard::PlayerProfile& MyProfile();
    /// Whether the player has an entry yet.
    static bool ProfileSet();
    /// Starts the player anew, at the last rank of the lowest league.
    void SetMyProfile(const std::string& profileName, int spriteIndex, int playerLevel);
    /// Keeps the rank and the league. An empty name becomes the default one.
    void SetProfile(const std::string& profileName, int flagIndex, int playerLevel);
    /// Makes one change to the standing, and stores it.
    void ChangeStanding(const std::function<void(leaderboard::PlayerProfile&)>& change);
    Asset<Sprite> FlagOf(const leaderboard::PlayerProfile& playerProfile) const;

    /// After a finished level: the rank first slips a little, then climbs for the stars. The callback runs when the
    /// rows are at rest.
    void ShowLeaderBoard(int star, Callback<> endCallBack = {});
    /// The standing as it is: looking at it moves nothing.
    void ShowStanding();
    /// Shows the standing again if the rows are on screen, as after a league has ended under them.
    void RefreshShown();
    /// The rows have left the screen.
    void Hide() { isShown = false; }

private:
    void Describe(Fields& fields) override;
    void OnStart() override { ApplyProfile(); }
    /// Reads the stored entry the first time; a new one when there is none.
    leaderboard::PlayerProfile& Standing();
    void Save() const;
    /// Takes over the name, the flag and the level that the player chose in the lobby.
    void ApplyProfile();
    void Show(int star, bool afterLevel, Callback<> endCallBack);
    void SetUpLeaderBoardProfile();
    /// Makes the list's window as tall as the most whole rows and their gaps that fit, so that none shows in part
    /// whatever the height of the screen that holds it.
    void FitWholeRows();
    void ScrollNewPosition(int newSerial);
    void Climb(Ref<Profile> passed, int newSerial);
    void TakePlace(int newSerial);
    /// The scroll position that puts the row near the middle, with the list's edges between rows.
    float GetSnapToPositionToBringChildIntoView(Ref<Profile> child) const;

    Asset<ProfileNameGenerator> profileNameGenerator;
    Asset<leaderboard::RankRules> rules;
    Ref<LeagueSystem> leagueSystem;
    Ref<UiScrollView> scrollRect;
    /// Holds the player's face above the list while it scrolls.
    Ref<Transform> profileTempChildHolder;
    Asset<Template> rowTemplate;
    int totalGenerate = 0;

    std::optional<leaderboard::PlayerProfile> myProfile;
    std::vector<Ref<Profile>> generatedProfile;
    Ref<Profile> myProfileItem;
    Callback<> OnEndCallBack;
    Tween climb;
    bool isShown = false;
};

}  // namespace duskline
