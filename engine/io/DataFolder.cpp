#include "engine/io/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace Engine {
namespace {
std::mutex g_mutex;
std::optional<fs::path> g_override;
std::optional<fs::path> g_resolved;
std::optional<std::string> g_problem;

// A save needs a folder that takes new files: try one, as a save would.
std::optional<std::string> CheckWritable(const fs::path& folder) {
    std::error_code ec;
    auto status = fs::status(folder, ec);
    if (ec || !fs::exists(status)) return "it does not exist and cannot be made";
    if (!fs::is_directory(status)) return fs::is_regular_file(status) ? "it is a file, not a folder" : "it is not a folder";
    fs::path probe = folder / (".probe.tmp-" + std::to_string(::getpid()) + "-0");
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return std::string("nothing can be written there (") + std::strerror(errno) + ")";
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}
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
        // What is wrong with a folder that cannot hold saves is said once, by Problem().
        bool existed = fs::exists(folder, ec);
        if (!existed) fs::create_directories(folder, ec);
        bool fresh = !existed || (fs::is_directory(folder, ec) && fs::is_empty(folder, ec));
        g_problem = CheckWritable(folder);
        if (!g_problem) {
            if (!Files::Exists(folder / MarkerFile)) {
                if (fresh) Files::WriteAtomic(folder / MarkerFile, std::string_view("roadvex data folder\n"));
                else Debug::LogWarning("Data folder " + folder.string() + " holds other files; a game reset will not delete it");
            }
            int stale = Files::RemoveStaleTemporaries(folder) + Files::RemoveStaleTemporaries(folder / "Saves");
            if (stale > 0)
                Debug::Log("Data folder: removed " + std::to_string(stale) + " temporary files of interrupted saves");
        }
        g_resolved = folder;
    }
    return *g_resolved;
}

std::optional<std::string> DataFolder::Problem() {
    Path();
    std::lock_guard lock(g_mutex);
    return g_problem;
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
