#pragma once
// Per-record files in the persistent data folder ("<folder>/<name>.save"), written atomically.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class StPlayerPrefs {
public:
    static constexpr size_t MaxFileSize = 8u << 20;

    static std::string Path(const std::string& file);
    // False when the name is not a plain file name or the write failed (the old file then stays).
    // The file it replaces is kept as the previous generation ("<name>.save.prev"). Refused
    // while the preference store cannot be opened safely.
    static bool Set(const std::string& file, const std::vector<uint8_t>& data);
    static std::optional<std::vector<uint8_t>> Get(const std::string& file);
    // Get for a record that can tell whether its bytes read: a file that is there but does not
    // read is moved aside (".corrupt") with one log line and the previous generation is read in
    // its place. A file that cannot be read at all (permissions) is left where it is.
    static std::optional<std::vector<uint8_t>> GetChecked(const std::string& file,
                                                          const std::function<bool(const std::vector<uint8_t>&)>& reads);
    static bool Delete(const std::string& file);
    // Wipes the whole data folder (the game reset); refuses any folder that is not the game's own.
    static bool DeleteAll();

private:
    static bool ValidName(const std::string& file);
};

} // namespace Game
