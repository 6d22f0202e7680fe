#include "engine/save/preferences.h"

#include "engine/save/save_store.h"

namespace duskline {
namespace {

template <class T>
T Get(const std::string& key, const T& fallback) {
    const auto& preferences = Use<SaveStore>().Contents().preferences;
    const auto found = preferences.find(key);
    const T* value = found == preferences.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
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
    const auto all = Use<SaveStore>().Contents().preferences;
    for (const auto& entry : all) Delete(entry.first);
}

}  // namespace duskline
