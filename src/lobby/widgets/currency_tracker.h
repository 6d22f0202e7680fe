#pragma once

#include "engine/engine.h"

namespace duskline {

class UiText;

/// Shows CurrencyManager's balance, in short form.
class CurrencyTracker final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override { After(0.1f, &CurrencyTracker::Init); }
    void Init();
    void ShowBalance(int change, int total);

    Ref<UiText> MoneyTxt;
};

}  // namespace duskline
