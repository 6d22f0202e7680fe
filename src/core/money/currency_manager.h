#pragma once

#include "engine/engine.h"

namespace duskline {

/// A stored balance, apart from the resources that the player owns. It may go negative.
class CurrencyManager final : public Component {
public:
    /// The amount of the change, and the new balance.
    Event<int, int> OnMoneyAdd;
    Event<int, int> OnMoneySubtract;

    int Money() const { return MoneyAmount; }
    void AddMoney(int amount);
    void SubtractMoney(int amount);
    void ForceSetMoney(int amount);
    void SaveMoney() const;

    int MoneyAmount = 0;

private:
    void OnStart() override;
};

}  // namespace duskline
