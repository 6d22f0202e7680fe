/*
 * Turns the save store's contents into one JSON object with the members "preferences" and
 * "records". Preference values keep their type as text, whole number or float, while each record
 * is written as a quoted string, even when its text is itself JSON.
 */
#include "playtest/stored_json.h"

#include "engine/core/format.h"
#include "engine/core/json.h"

namespace duskline {

std::string ToJson(const PreferenceValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return JsonString(*text);
    if (const auto* whole = std::get_if<int>(&value)) return std::to_string(*whole);
    return FloatText(std::get<float>(value));
}

std::string StoredJson() {
    std::vector<std::pair<std::string, std::string>> preferences, records;
    const SaveContents& save = Use<SaveStore>().Contents();
    for (const auto& [key, value] : save.preferences) preferences.emplace_back(key, ToJson(value));
    for (const auto& [id, text] : save.records) records.emplace_back(id, JsonString(text));
    return JsonObject({{"preferences", JsonObject(preferences)}, {"records", JsonObject(records)}});
}

}  // namespace duskline
