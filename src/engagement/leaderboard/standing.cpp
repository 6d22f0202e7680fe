/*
 * Works out how a rank and a league change, using curves and limits read in through Describe. Rank
 * 1 is the best, so drift is added to a rank while the gain from stars is subtracted. The league
 * step moves one place along an ordered ladder. None of this stores the player's standing: the
 * current value is passed in and the new one returned.
 */
#include "engagement/leaderboard/standing.h"

#include "toolkit/foundations/utility.h"

namespace duskline {

void leaderboard::PlayerProfile::Describe(Fields& fields) {
    fields.Required("profileName", profileName);
    fields.Optional("gender", gender);
    fields.Required("serial", serial);
    fields.Optional("previousLeaugeSerial", previousLeaugeSerial);
    fields.Optional("spriteIndex", spriteIndex);
    fields.Required("currentLeague", currentLeague);
    fields.Optional("playerLevel", playerLevel);
}

void leaderboard::RankRules::Describe(Fields& fields) {
    fields.Required("leaderBoardDemotionCurve", leaderBoardDemotionCurve);
    fields.Required("leaderBoardPromotionCurveVariant1", leaderBoardPromotionCurveVariant1);
    fields.Required("leaderBoardPromotionCurveVariant2", leaderBoardPromotionCurveVariant2);
}

int leaderboard::RankRules::Drifted(int serial) const {
    const auto drift = static_cast<int>(leaderBoardDemotionCurve.Evaluate(static_cast<float>(serial)));
    // The drift loses its fraction before it is added. Rank 1598 with a drift of 5 would be 1603
    // and stops at 1600.
    return std::clamp(serial + drift, 1, startSerial);
}

int leaderboard::RankRules::GetNewSerial(int serial, int stars) const {
    const auto most = [serial](const Curve& curve) { return std::trunc(curve.Evaluate(static_cast<float>(serial))); };
    const auto earned = static_cast<float>(stars);
    // Up to 10 stars the gain runs from 0 to the first curve's value; above that it runs from 5
    // towards the second's, reached at 20. If the first curve gives 8.7 at rank 100, 10 stars gain
    // 8 places and lead to rank 92.
    const float gain = stars <= 10 ? Utility::Map(earned, 0, 10, 0, most(leaderBoardPromotionCurveVariant1))
                                   : Utility::Map(earned, 10, 20, 5, most(leaderBoardPromotionCurveVariant2));
    return std::max(1, serial - static_cast<int>(gain));
}

void leaderboard::LeagueRules::Describe(Fields& fields) {
    fields.Required("totalLeague", totalLeague);
    fields.Required("minimumUpStay", minimumUpStay);
    fields.Required("minimumCurrentStay", minimumCurrentStay);
    fields.Expect(!totalLeague.empty(), "totalLeague", "needs a league");
}

LeagueType leaderboard::LeagueRules::GetNextLeague(LeagueType current, bool isUp) const {
    const auto found = std::ranges::find(totalLeague, current);
    if (found == totalLeague.end()) return totalLeague.front();
    // The signed type lets a step down from the first league become -1, which the clamp turns back
    // into 0.
    const std::ptrdiff_t next = found - totalLeague.begin() + (isUp ? 1 : -1);
    return totalLeague[std::clamp<std::ptrdiff_t>(next, 0, std::ssize(totalLeague) - 1)];
}

}  // namespace duskline
