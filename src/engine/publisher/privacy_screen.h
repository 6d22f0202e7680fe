#pragma once

#include "engine/scene/component.h"

namespace duskline {

class UiText;

/// Says what is stored, and names the folder that holds it.
class PrivacyScreen final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<UiText> folder;
};

}  // namespace duskline
