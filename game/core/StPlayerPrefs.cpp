#include "game/core/StPlayerPrefs.h"

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/PlayerPrefs.h"

namespace Game {

bool StPlayerPrefs::ValidName(const std::string& file) {
    bool ok = !file.empty() && file.find('/') == std::string::npos && file.find('\\') == std::string::npos &&
              file.find("..") == std::string::npos && file.find('\0') == std::string::npos;
    if (!ok) Engine::Debug::LogError("StPlayerPrefs: \"" + file + "\" is not a file name");
    return ok;
}

std::string StPlayerPrefs::Path(const std::string& file) {
    return (Engine::DataFolder::Path() / (file + ".save")).string();
}

bool StPlayerPrefs::Set(const std::string& file, const std::vector<uint8_t>& data) {
    if (!ValidName(file)) return false;
    return Engine::Files::WriteAtomic(Path(file), data);
}

std::optional<std::vector<uint8_t>> StPlayerPrefs::Get(const std::string& file) {
    if (!ValidName(file)) return std::nullopt;
    auto path = Path(file);
    if (!Engine::Files::Exists(path)) return std::nullopt;
    return Engine::Files::ReadAll(path, MaxFileSize);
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
