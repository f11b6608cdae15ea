#pragma once
// The preference store: a plain section (ints, floats, strings) and an encrypted section (strings)
// kept apart, because a few keys exist in both. The whole store is one file sealed with
// AES-256-GCM under a per-install key and written atomically on every Save.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class PrefsStore {
public:
    static constexpr const char* KeyEnvironment = "ROADVEX_PREFS_KEY";

    // `file` is the store, `keyFile` the install's key (made on first use unless the environment
    // gives one).
    PrefsStore(std::filesystem::path file, std::filesystem::path keyFile);

    // Reads the file; a missing file is an empty store. A file that cannot be read or
    // authenticated is moved aside (".corrupt") and logged, and the store starts empty.
    void Load();
    bool Save();
    // Benchmarks measure the save path without the disk flush.
    void SetFlushToDisk(bool on) { flushToDisk_ = on; }

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    std::string GetSecureString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetSecureString(const std::string& key, const std::string& value);
    bool HasSecureKey(const std::string& key) const;
    void DeleteSecureKey(const std::string& key);
    void DeleteAllSecure();

    const std::filesystem::path& File() const { return file_; }

private:
    using Value = std::variant<int, float, std::string>;
    bool EnsureKey();
    std::vector<uint8_t> SerializeBody() const;
    bool ParseBody(const std::vector<uint8_t>& body);

    std::filesystem::path file_;
    std::filesystem::path keyFile_;
    std::vector<uint8_t> key_;
    std::map<std::string, Value> plain_;
    std::map<std::string, std::string> secure_;
    bool flushToDisk_ = true;
};

} // namespace Engine
