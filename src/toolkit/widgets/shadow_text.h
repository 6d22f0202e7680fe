#pragma once

#include "engine/engine.h"

namespace duskline {

class UiText;

/// A text with a second copy behind it.
class ShadowText final : public Component {
public:
    void SetText(const std::string& text);
    /// The shadow keeps its own.
    void SetColor(Color color);

private:
    void Describe(Fields& fields) override;

    Ref<UiText> textMesh;
    Ref<UiText> shadowTextMesh;
};

}  // namespace duskline
