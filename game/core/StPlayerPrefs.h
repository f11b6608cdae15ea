#pragma once
// Per-record files in the persistent data folder ("<folder>/<name>.save"), written atomically.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class StPlayerPrefs {
public:
    static constexpr size_t MaxFileSize = 8u << 20;

    static std::string Path(const std::string& file);
    // False when the name is not a plain file name or the write failed (the old file then stays).
    static bool Set(const std::string& file, const std::vector<uint8_t>& data);
    static std::optional<std::vector<uint8_t>> Get(const std::string& file);
    static bool Delete(const std::string& file);
    // Wipes the whole data folder (the game reset); refuses any folder that is not the game's own.
    static bool DeleteAll();

private:
    static bool ValidName(const std::string& file);
};

} // namespace Game
