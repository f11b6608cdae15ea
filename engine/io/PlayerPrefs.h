#pragma once
// The game's preference store in the data folder ("prefs.dat", key in "prefs.key"). Opened on
// first use and again whenever the data folder changes.
#include "engine/io/PrefsStore.h"

#include <string>

namespace Engine {

class PlayerPrefs {
public:
    static constexpr const char* FileName = "prefs.dat";
    static constexpr const char* KeyFileName = "prefs.key";

    static PrefsStore& Store();
    // Forgets the open store (unsaved changes are dropped); the next use reads the file again.
    static void Reload();

    static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static bool Save() { return Store().Save(); }
};

} // namespace Engine
