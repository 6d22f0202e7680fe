/*
 * Keeps one balance, loaded at the start and saved after each change, once the listeners have been
 * told.
 */
#include "core/money/currency_manager.h"

namespace duskline {

REGISTER_COMPONENT(CurrencyManager);

namespace {

constexpr char moneyRecord[] = "DV_Money";

}  // namespace

void CurrencyManager::OnStart() {
    MoneyAmount = Records::Load<int>(moneyRecord).value_or(0);
}

void CurrencyManager::AddMoney(int amount) {
    MoneyAmount += amount;
    OnMoneyAdd.Raise(amount, MoneyAmount);
    SaveMoney();
}

void CurrencyManager::SubtractMoney(int amount) {
    MoneyAmount -= amount;
    OnMoneySubtract.Raise(amount, MoneyAmount);
    SaveMoney();
}

void CurrencyManager::ForceSetMoney(int amount) {
    // Starting from 0 makes OnMoneyAdd report the full amount as the change, not the difference
    // from the old balance.
    MoneyAmount = 0;
    AddMoney(amount);
}

void CurrencyManager::SaveMoney() const {
    Records::Save(moneyRecord, MoneyAmount);
}

}  // namespace duskline
