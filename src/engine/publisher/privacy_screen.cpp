/*
 * Puts the full path of the data folder on the privacy screen when it is created.
 */
#include "engine/publisher/privacy_screen.h"

#include "engine/core/runtime.h"
#include "engine/ui/ui_text.h"

namespace duskline {

REGISTER_COMPONENT(PrivacyScreen);

void PrivacyScreen::Describe(Fields& fields) {
    fields.Required("folder", folder);
}

void PrivacyScreen::OnCreate() {
    const std::filesystem::path& path = Runtime::Current().Settings().dataFolder;
    // Made absolute, as --data may give a relative path; with no folder the text is left alone.
    if (!path.empty()) folder->SetText(std::filesystem::absolute(path).string());
}

}  // namespace duskline
