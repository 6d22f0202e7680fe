/*
 * Gives typed access to the preferences that SaveStore holds in memory. The getters share Get,
 * which turns to the copy of the save when the stored value has another type, and the setters and
 * deletions pass through the store, which notes what must be written. Nothing here touches the
 * disk itself.
 */
#include "engine/save/preferences.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/save/save_store.h"

namespace duskline {
namespace {

/// A value of another type is taken from the copy when the copy's is of this one.
template <class T>
T Get(const std::string& key, const T& fallback) {
    SaveStore& store = Use<SaveStore>();
    const auto& preferences = store.Contents().preferences;
    const auto found = preferences.find(key);
    // A missing key does not ask the copy, so a deleted value does not come back from there.
    if (found == preferences.end()) return fallback;
    // The type must match exactly: after SetInt(key, 1), GetFloat finds an int here and does not
    // convert it.
    if (const T* value = std::get_if<T>(&found->second)) {
        store.MarkPreferenceRead(key);
        return *value;
    }
    const PreferenceValue* copied = store.CopyOfPreference(key);
    const T* value = copied ? std::get_if<T>(copied) : nullptr;
    // The save's value stays in place and unmarked, so the copy does not take it over.
    if (!value) return fallback;
    const T restored = *value;
    Log::Warning(Format("the value \"{}\" cannot be read, and was set aside and taken from the copy", key));
    // Must come before SetPreference, or the restored value would be the one moved aside.
    store.SetPreferenceAside(key);
    store.SetPreference(key, restored);
    store.AddRecovery(SaveRecovery::Restored);
    return restored;
}

}  // namespace

bool Preferences::Has(const std::string& key) {
    return Use<SaveStore>().Contents().preferences.contains(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    Use<SaveStore>().SetPreference(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    Use<SaveStore>().SetPreference(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Use<SaveStore>().SetPreference(key, value);
}

void Preferences::Delete(const std::string& key) {
    Use<SaveStore>().DeletePreference(key);
}

void Preferences::DeleteAll() {
    // Taken as a copy of the map, because Delete erases from the one in the store and would break
    // the loop.
    const auto all = Use<SaveStore>().Contents().preferences;
    for (const auto& entry : all) Delete(entry.first);
}

}  // namespace duskline
