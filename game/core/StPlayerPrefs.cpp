/*
 * Stores each record as one file, with every access by name going through ValidName first and then
 * Path. Set replaces a file and keeps the one before it, and GetChecked falls back on that copy
 * when the current bytes do not read. Get does no such check and returns whatever bytes the file
 * holds. DeleteAll also reloads the preference store, because both live in the same folder.
 */
#include "game/core/StPlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"

namespace Game {

// Separators, ".." and NUL are refused so that a name cannot lead out of the data folder or be cut
// short; "car..1" is refused too.
bool StPlayerPrefs::ValidName(const std::string& file) {
    bool ok = !file.empty() && file.find('/') == std::string::npos && file.find('\\') == std::string::npos &&
              file.find("..") == std::string::npos && file.find('\0') == std::string::npos;
    if (!ok) Engine::Debug::LogError("StPlayerPrefs: \"" + file + "\" is not a file name");
    return ok;
}

// Does not check the name itself, so callers run ValidName first.
std::string StPlayerPrefs::Path(const std::string& file) {
    return (Engine::DataFolder::Path() / (file + ".save")).string();
}

bool StPlayerPrefs::Set(const std::string& file, const std::vector<uint8_t>& data) {
    if (!ValidName(file)) return false;
    // A game that cannot open its store safely runs without saving anything, these files too:
    // they would otherwise drift away from the record they belong with.
    if (auto& problem = Engine::PlayerPrefs::Store().Problem()) {
        Engine::Debug::LogError("Save file " + Path(file) + " not saved: " + *problem);
        return false;
    }
    Engine::Files::WriteOptions options;
    // GetChecked depends on this copy for its fallback.
    options.keepPrevious = true;
    return Engine::Files::WriteAtomic(Path(file), std::span<const uint8_t>(data), options);
}

std::optional<std::vector<uint8_t>> StPlayerPrefs::Get(const std::string& file) {
    if (!ValidName(file)) return std::nullopt;
    auto path = Path(file);
    if (!Engine::Files::Exists(path)) return std::nullopt;
    return Engine::Files::ReadAll(path, MaxFileSize);
}

std::optional<std::vector<uint8_t>> StPlayerPrefs::GetChecked(
    const std::string& file, const std::function<bool(const std::vector<uint8_t>&)>& reads) {
    if (!ValidName(file)) return std::nullopt;
    std::filesystem::path path = Path(file);
    // Read, unlike ReadAll in Get, also gives the error, which decides between the cases below.
    auto current = Engine::Files::Read(path, MaxFileSize);
    if (current.data && reads(*current.data)) return current.data;
    // An absent file is a normal case: nothing is logged and the previous copy is not tried.
    if (current.error == Engine::FileReadError::Missing) return std::nullopt;
    // A file over MaxFileSize also comes without data, but it counts as damaged and goes on to be
    // moved aside.
    if (!current.data && current.error != Engine::FileReadError::TooLarge) {
        Engine::Debug::LogError("Save file " + path.string() + " cannot be read (" + current.message + "); left as it is");
        return std::nullopt;
    }
    auto aside = Engine::Files::MoveAside(path, ".corrupt");
    // The previous copy's path derives from the original name, so the move above does not affect
    // it. It must pass `reads` as well.
    auto previous = Engine::Files::Read(Engine::Files::PreviousPath(path), MaxFileSize);
    bool fallBack = previous.data && reads(*previous.data);
    Engine::Debug::LogError("Save file " + path.string() + " is damaged; kept as " +
                            (aside ? aside->string() : std::string("it was")) +
                            (fallBack ? ", read the previous copy" : ", its record starts from what else is saved"));
    return fallBack ? previous.data : std::nullopt;
}

bool StPlayerPrefs::Delete(const std::string& file) {
    if (!ValidName(file)) return false;
    return Engine::Files::Delete(Path(file));
}

bool StPlayerPrefs::DeleteAll() {
    auto folder = Engine::DataFolder::Path();
    bool ok = Engine::Files::DeleteTree(folder, Engine::DataFolder::MarkerFile);
    // The open preference store belonged to the deleted folder.
    Engine::PlayerPrefs::Reload();
    return ok;
}

} // namespace Game
