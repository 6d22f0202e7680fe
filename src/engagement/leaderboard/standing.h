#pragma once

#include "engine/engine.h"

namespace duskline {

enum class Gender { MALE, FEMALE };
enum class LeagueType { NONE, BRONZE, SILVER, GOLD, EMERALD, RUBY, DIAMOND };

namespace leaderboard {

/// The worst rank there is, and a new player's.
inline constexpr int startSerial = 1600;

/// The player's entry, which is stored, or a rival's, which is made up for one show.
struct PlayerProfile {
    std::string profileName;
    Gender gender = Gender::MALE;
    /// The rank; 1 is the best.
    int serial = 0;
    /// The rank held when the last league ended.
    int previousLeaugeSerial = 0;
    /// Its place in the list of flags.
    int spriteIndex = 0;
    LeagueType currentLeague = LeagueType::NONE;
    int playerLevel = 0;

    void Describe(Fields& fields);
};

/// How ranks move. Each curve goes from a rank to a number of places.
struct RankRules {
    Curve leaderBoardDemotionCurve;
    /// The most that 10 stars gain.
    Curve leaderBoardPromotionCurveVariant1;
    /// The most that 20 stars gain.
    Curve leaderBoardPromotionCurveVariant2;

    void Describe(Fields& fields);
    /// Where the rank has slipped to since the leaderboard was last shown.
    int Drifted(int serial) const;
    int GetNewSerial(int serial, int stars) const;
};

/// How leagues follow each other.
struct LeagueRules {
    /// Lowest first.
    std::vector<LeagueType> totalLeague;
    /// A period that ends at this rank or better promotes.
    int minimumUpStay = 0;
    /// One that ends at a worse rank than this demotes.
    int minimumCurrentStay = 0;

    void Describe(Fields& fields);
    /// Stays at either end of the ladder; a league that is not on it leads to the first.
    LeagueType GetNextLeague(LeagueType current, bool isUp) const;
};

}  // namespace leaderboard

}  // namespace duskline
