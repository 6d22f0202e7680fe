#pragma once

#include "engine/scene/bound_call.h"
#include "lobby/tabs/bottom_nav_tab_system.h"

namespace duskline {

/// Makes the calls bound in content whenever the bottom bar selects its page, or another.
class TabChangeBehaviour final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnTabSelect(int tabIndex);

    BottomTabType TabTypeToMatch = BottomTabType::Map;
    std::vector<BoundCall> OnMatchedEvent;
    std::vector<BoundCall> OnUnmatchedEvent;
};

}  // namespace duskline
