#pragma once

#include <span>

namespace duskline {

/// Where a card lies along its row, from the left end of the row's content.
struct CardSpan {
    float left = 0;
    float right = 0;
};

/// How far a row of cards travels from its left end so that the card at `target` shows whole, as near the middle as
/// it can be, and the view begins at the row's start or just past a card, so that no card, nor a tag over a card's
/// corner, is cut at the left. Only the row's far end, where the view may not stop between cards, or a view narrower
/// than a card, can cut one.
float TravelShowingWholeCards(std::span<const CardSpan> cards, int target, float view, float range);

}  // namespace duskline
