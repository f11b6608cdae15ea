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
        if (Files::CreateDirectories(folder) && !Files::Exists(folder / MarkerFile)) {
            Files::WriteAtomic(folder / MarkerFile, std::string_view("roadvex data folder\n"));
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
