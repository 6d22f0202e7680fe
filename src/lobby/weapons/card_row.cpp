#include "lobby/weapons/card_row.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace duskline {
namespace {

/// Layouts place cards to within a fraction of a unit.
constexpr float slack = 0.5f;

}  // namespace

float TravelShowingWholeCards(std::span<const CardSpan> cards, int target, float view, float range) {
    if (range <= 0 || cards.empty()) return 0;
    const CardSpan& shown = cards[std::clamp<std::size_t>(target, 0, cards.size() - 1)];
    const float middle = (shown.left + shown.right) / 2;
    const auto offCentre = [&](float travel) { return std::abs(middle - (travel + view / 2)); };
    std::optional<float> best;
    // The view may begin at the row's start, or just past any card, so that the whole gap before the next one shows.
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const float travel = i == 0 ? 0 : cards[i - 1].right;
        if (travel > range + slack) break;
        const bool whole = shown.left >= travel - slack && shown.right <= travel + view + slack;
        if (whole && (!best || offCentre(travel) < offCentre(*best))) best = travel;
    }
    return std::clamp(best.value_or(middle - view / 2), 0.0f, range);
}

}  // namespace duskline
