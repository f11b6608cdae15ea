#pragma once
// The preference store: a plain section (ints, floats, strings) and an encrypted section (strings)
// kept apart, because a few keys exist in both. The whole store is one file sealed with
// AES-256-GCM under a per-install key and written atomically on every Save; the generation
// before is kept beside it ("prefs.dat.prev") and read when the current one is damaged.
//
// Nothing the player saved is ever replaced on a guess: the key file is never overwritten, and
// a store that cannot be opened safely (no permission, a missing or unusable key, a file made
// with another key) is left as it is while the game runs on defaults and refuses every save.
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

    // Reads the file; a missing file is an empty store. A damaged file is moved aside
    // (".corrupt") and the previous generation read in its place; every outcome but a clean
    // read is one log line.
    void Load();
    // False when nothing was written: the disk failed, or the store is not to be saved (Problem).
    bool Save();
    // Benchmarks measure the save path without the disk flush.
    void SetFlushToDisk(bool on) { flushToDisk_ = on; }
    // Why this store refuses to save, when it does.
    const std::optional<std::string>& Problem() const { return problem_; }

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
    enum class KeyState { Ready, Missing, Unusable };
    enum class Opened { Ok, Missing, Unreadable, Damaged, OtherKey };
    struct Contents {
        Opened state = Opened::Missing;
        std::string why;
        std::map<std::string, Value> plain;
        std::map<std::string, std::string> secure;
    };

    KeyState ReadKey(std::string& why);
    bool CreateKey();
    Contents Open(const std::filesystem::path& path) const;
    void Use(Contents&& contents);
    void Refuse(const std::string& why);
    std::vector<uint8_t> SerializeBody() const;
    static bool ParseBody(const std::vector<uint8_t>& body, Contents& out);

    std::filesystem::path file_;
    std::filesystem::path keyFile_;
    std::vector<uint8_t> key_;
    std::map<std::string, Value> plain_;
    std::map<std::string, std::string> secure_;
    std::optional<std::string> problem_;
    bool loaded_ = false;
    bool currentIsGood_ = false;  // the file on disk is one this store read or wrote
    bool flushToDisk_ = true;
    bool refusalLogged_ = false;  // a refused save is logged once per store
};

} // namespace Engine
