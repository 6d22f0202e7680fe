/*
 * Keeps a text in step with the player's money by listening for additions and subtractions.
 */
#include "lobby/widgets/currency_tracker.h"

#include "core/game_manager.h"
#include "core/money/currency_manager.h"
#include "engine/ui/ui.h"
#include "toolkit/foundations/number_text.h"

namespace duskline {

REGISTER_COMPONENT(CurrencyTracker);

void CurrencyTracker::Describe(Fields& fields) {
    fields.Required("MoneyTxt", MoneyTxt);
}

void CurrencyTracker::Init() {
    CurrencyManager& currency = *GameManager::Instance->currencyManager;
    currency.OnMoneyAdd.Subscribe(this, &CurrencyTracker::ShowBalance);
    currency.OnMoneySubtract.Subscribe(this, &CurrencyTracker::ShowBalance);
    // The events report changes, so the starting balance has to be shown once by hand. The 0 is a
    // change that ShowBalance ignores.
    ShowBalance(0, currency.Money());
}

void CurrencyTracker::ShowBalance(int, int total) {
    MoneyTxt->SetText(ToStringShort(total));
}

}  // namespace duskline
