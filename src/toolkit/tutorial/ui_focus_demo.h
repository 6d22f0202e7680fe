#pragma once

#include "engine/engine.h"

namespace duskline {

class UiRect;

/// For trying the spotlight out: the space key moves it from rectangle to rectangle. The last gets a round window.
class UIFocusDemo final : public Component {
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    std::vector<Ref<UiRect>> rects;
    std::size_t currentIndex = 0;
};

}  // namespace duskline
