#pragma once

#include "engine/engine.h"

namespace duskline {

class UiText;

/// The equipped character's health, with what their gear adds.
class UICPInfo final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void Refresh();

    std::string prefix = "HEALTH : ";
    Ref<UiText> titleText;
    Color cpColor;
};

}  // namespace duskline
