/*
 * Writes each new text to both text objects so that they cannot differ, while a new color goes to
 * the front one alone.
 */
#include "toolkit/widgets/shadow_text.h"

#include "engine/ui/ui_text.h"

namespace duskline {

REGISTER_COMPONENT(ShadowText);

void ShadowText::Describe(Fields& fields) {
    fields.Required("textMesh", textMesh);
    fields.Required("shadowTextMesh", shadowTextMesh);
}

void ShadowText::SetText(const std::string& text) {
    textMesh->SetText(text);
    shadowTextMesh->SetText(text);
}

void ShadowText::SetColor(Color color) {
    textMesh->SetColor(color);
}

}  // namespace duskline
