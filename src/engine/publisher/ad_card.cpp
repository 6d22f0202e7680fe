/*
 * Shows how far a rewarded ad has come as a bar and a countdown, and notes when the card is
 * dismissed.
 */
#include "engine/publisher/ad_card.h"

#include "engine/core/format.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"

namespace duskline {

REGISTER_COMPONENT(AdCard);

void AdCard::Describe(Fields& fields) {
    fields.Required("bar", bar);
    fields.Required("countdown", countdown);
    fields.Action("Dismiss", this, &AdCard::Dismiss);
}

void AdCard::ShowProgress(float seconds, float totalSeconds) {
    bar->SetFill(seconds / totalSeconds);
    // Rounded up and held at 1 or more: 0.5 of 2 seconds gives 2, and the end still reads 1.
    countdown->SetText(Format("Reward in {}", std::max(1.0f, std::ceil(totalSeconds - seconds))));
    Use<UiSystem>().Arrange();
}

}  // namespace duskline
