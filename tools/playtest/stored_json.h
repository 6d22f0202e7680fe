#pragma once

#include <string>

#include "engine/save/save_store.h"

namespace duskline {

std::string ToJson(const PreferenceValue& value);
/// The whole save.
std::string StoredJson();

}  // namespace duskline
