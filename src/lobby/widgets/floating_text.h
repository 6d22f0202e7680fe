#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;
class UiText;

/// A toast that rises and fades, on real time.
class FloatingText final : public Component {
public:
    void SetText(const std::string& txt, Callback<> onEnd = {});

private:
    void Describe(Fields& fields) override;
    void KeepOnScreen();

    Ref<UiText> Text;
    Ref<UiGroup> group;
};

}  // namespace duskline
