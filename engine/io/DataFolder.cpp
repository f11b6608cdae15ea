#include "engine/io/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace Engine {
namespace {
std::mutex g_mutex;
std::optional<fs::path> g_override;
std::optional<fs::path> g_resolved;
}

fs::path DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "roadvex";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "roadvex";
    return fs::current_path() / "roadvex-data";
}

fs::path DataFolder::Path() {
    std::lock_guard lock(g_mutex);
    if (!g_resolved) {
        fs::path folder = g_override ? *g_override : DefaultPath();
        std::error_code ec;
        folder = fs::absolute(folder, ec).lexically_normal();
        // Only a folder we create (or find empty) is marked as ours; a game reset deletes only a
        // marked folder, so pointing --data-dir at a full folder can never wipe it.
        bool fresh = !fs::exists(folder, ec) || fs::is_empty(folder, ec);
        if (Files::CreateDirectories(folder) && !Files::Exists(folder / MarkerFile)) {
            if (fresh) Files::WriteAtomic(folder / MarkerFile, std::string_view("roadvex data folder\n"));
            else Debug::LogWarning("Data folder " + folder.string() + " holds other files; a game reset will not delete it");
        }
        g_resolved = folder;
    }
    return *g_resolved;
}

void DataFolder::SetPath(const fs::path& folder) {
    std::lock_guard lock(g_mutex);
    g_override = folder;
    g_resolved.reset();
}

void DataFolder::ClearOverride() {
    std::lock_guard lock(g_mutex);
    g_override.reset();
    g_resolved.reset();
}

} // namespace Engine
