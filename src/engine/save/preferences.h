#pragma once

#include <string>

namespace duskline {

/// Small stored values by key. A value of another type is taken from the copy of the save if it is of the type
/// there, and reads as absent otherwise. All writes of a frame are stored together.
class Preferences {
public:
    static bool Has(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    /// Stored as the integers 1 and 0.
    static bool GetBool(const std::string& key, bool fallback = false) { return GetInt(key, fallback ? 1 : 0) != 0; }

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

    static void Delete(const std::string& key);
    static void DeleteAll();
};

}  // namespace duskline
