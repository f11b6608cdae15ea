/*
 * Implements the file primitives on POSIX calls and std::filesystem, reporting trouble through
 * return values. A write goes to a temporary name in the target's folder and takes the real name
 * only once complete; a read checks type and size on the opened descriptor before it takes bytes.
 * Temporary names carry the process id and a counter, and RemoveStaleTemporaries parses that shape
 * back, so it and TempPath must change together.
 */
#include "engine/io/Files.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Engine {
namespace {

// Atomic, so two threads writing the same file at once still get different temporary names.
std::atomic<unsigned> g_tempCounter{0};
const auto g_processStart = fs::file_time_type::clock::now();

// ".<name>.tmp-<pid>-<n>": every temporary file of ours has this shape.
fs::path TempPath(const fs::path& folder, const std::string& name) {
    // The file sits beside its target because rename() and link() work only within one file
    // system.
    return folder / ("." + name + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++));
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped: of 10000
// bytes with 4096 taken, 5904 remain. A call interrupted by a signal is simply repeated.
bool WriteAllFd(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

// A new name lives in the folder, not in the file, so the folder needs its own fsync for a rename
// or link to survive a power loss. This is best effort: failure here does not fail the write.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool Files::WriteAtomic(const fs::path& path, std::span<const uint8_t> data, const WriteOptions& options) {
    fs::path folder = path.parent_path();
    if (!folder.empty() && !CreateDirectories(folder)) return false;
    fs::path temp = TempPath(folder, path.filename().string());
    mode_t mode = options.ownerOnly ? 0600 : 0644;
    // O_EXCL makes the call fail if the temporary name is taken, instead of truncating what is
    // there. The process umask can still narrow the mode.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        Debug::LogError("Cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAllFd(fd, data.data(), data.size());
    // The data must be on disk before the rename; otherwise a crash could leave the new name on an
    // incomplete file.
    if (ok && options.flushToDisk) ok = ::fsync(fd) == 0;
    // close() can report a write error that was delayed until now, so its result counts too.
    if (::close(fd) != 0) ok = false;
    if (ok && options.neverReplace) {
        // link() refuses an existing name, so a file that is there is never replaced, not even
        // by a second process racing this one.
        ok = ::link(temp.c_str(), path.c_str()) == 0;
        // Saved before unlink(), which may overwrite errno. The temporary name goes in either
        // case: after a successful link the data lives on under the real name.
        int error = errno;
        ::unlink(temp.c_str());
        if (!ok) {
            Debug::LogError("Cannot write " + path.string() + ": " + std::strerror(error));
            return false;
        }
        if (options.flushToDisk) SyncFolder(folder);
        return true;
    }
    if (ok && options.keepPrevious) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
            // The current file stays in place until the new one replaces it, so a crash at any
            // point leaves both a current and a previous generation.
            fs::path prevTemp = TempPath(folder, PreviousPath(path).filename().string());
            // link() cannot replace an older ".prev", so the second name is made under a temporary
            // name and then renamed over it. Failure costs only the previous copy; the write
            // itself goes on.
            if (::link(path.c_str(), prevTemp.c_str()) != 0 || ::rename(prevTemp.c_str(), PreviousPath(path).c_str()) != 0) {
                Debug::LogWarning("Cannot keep the previous copy of " + path.string() + ": " + std::strerror(errno));
                ::unlink(prevTemp.c_str());
            }
        }
    }
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        Debug::LogError("Cannot write " + path.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (options.flushToDisk) SyncFolder(folder);
    return true;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view text, const WriteOptions& options) {
    return WriteAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), options);
}

FileRead Files::Read(const fs::path& path, size_t maxBytes) {
    FileRead r;
    auto fail = [&](FileReadError error, std::string message) {
        r.error = error;
        r.message = std::move(message);
        return r;
    };
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a pipe; the
    // regular-file check below then turns it away.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int e = errno;
        // ENOTDIR means that a parent in the path is a file, so nothing can exist under that name
        // either.
        if (e == ENOENT || e == ENOTDIR) return fail(FileReadError::Missing, std::strerror(e));
        if (e == EACCES || e == EPERM) return fail(FileReadError::NoPermission, std::strerror(e));
        return fail(FileReadError::Failed, std::strerror(e));
    }
    struct stat st {};
    // Asks the open descriptor rather than the path, so the answer holds for the very file that is
    // read below, even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(FileReadError::NotAFile, "not a regular file");
    }
    if (uint64_t(st.st_size) > maxBytes) {
        ::close(fd);
        Debug::LogError("File too large, not read: " + path.string());
        return fail(FileReadError::TooLarge, "larger than " + std::to_string(maxBytes) + " bytes");
    }
    std::vector<uint8_t> data;
    data.reserve(size_t(st.st_size));
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(fd);
            return fail(FileReadError::Failed, std::strerror(e));
        }
        if (n == 0) break;
        // The file may have grown since the size was taken; never read past the limit.
        if (data.size() + size_t(n) > maxBytes) {
            ::close(fd);
            Debug::LogError("File changed while reading: " + path.string());
            return fail(FileReadError::TooLarge, "grew past " + std::to_string(maxBytes) + " bytes while read");
        }
        data.insert(data.end(), buffer, buffer + n);
    }
    ::close(fd);
    // An empty file gives a present but empty vector, so callers must test the optional and not
    // the size.
    r.data = std::move(data);
    return r;
}

std::optional<std::vector<uint8_t>> Files::ReadAll(const fs::path& path, size_t maxBytes) {
    return Read(path, maxBytes).data;
}

std::optional<std::string> Files::ReadText(const fs::path& path, size_t maxBytes) {
    auto data = ReadAll(path, maxBytes);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

// Follows symbolic links: a link whose target is gone counts as absent, and so does a path whose
// status cannot be read.
bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::CreateDirectories(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    // The return value is ignored because false also means that the folder was already there, for
    // instance made by another process just now; only the error code tells of failure.
    fs::create_directories(path, ec);
    if (ec) {
        Debug::LogError("Cannot create folder " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a link is removed itself and its target stays.
    // Folders are turned away here.
    if (!fs::is_regular_file(fs::symlink_status(path, ec)) && !fs::is_symlink(fs::symlink_status(path, ec)))
        return false;
    return fs::remove(path, ec);
}

std::optional<fs::path> Files::MoveAside(const fs::path& path, std::string_view suffix) {
    std::error_code ec;
    fs::path target = path;
    target += suffix;
    // With "a.dat.corrupt" taken, the next names tried are "a.dat.corrupt-2", "a.dat.corrupt-3"
    // and so on.
    for (int i = 2; fs::exists(target, ec) && i < 1000; ++i) {
        target = path;
        target += std::string(suffix) + "-" + std::to_string(i);
    }
    fs::rename(path, target, ec);
    if (ec) {
        Debug::LogError("Cannot move " + path.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    return target;
}

// Appends to the whole name and keeps the extension: "prefs.dat" becomes "prefs.dat.prev".
fs::path Files::PreviousPath(const fs::path& path) {
    fs::path prev = path;
    prev += ".prev";
    return prev;
}

int Files::RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Searches from the end because the target's own name may contain the mark. For
        // ".prefs.dat.tmp-1234-0" the rest is "1234-0", which gives pid 1234.
        size_t mark = name.rfind(".tmp-");
        if (name.size() < 2 || name[0] != '.' || mark == std::string::npos) continue;
        std::string rest = name.substr(mark + 5);
        size_t dash = rest.find('-');
        // Both numbers must be there: "-0" and "12-" are skipped, as is a rest with other
        // characters, so a user's file with a similar name stays.
        if (dash == std::string::npos || dash == 0 || dash + 1 >= rest.size() ||
            rest.find_first_not_of("0123456789-") != std::string::npos)
            continue;
        long long pid = std::atoll(rest.substr(0, dash).c_str());
        if (!it->is_regular_file(ec)) continue;
        bool stale;
        if (pid == ::getpid()) {
            // Ours by number only if made before this process started (a reused pid).
            auto made = fs::last_write_time(it->path(), ec);
            stale = !ec && made < g_processStart;
        } else {
            // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH proves
            // it gone; EPERM means it runs under another user, so its file stays. The range check
            // comes first because kill() gives zero and negative pids other meanings.
            stale = pid <= 0 || pid > INT32_MAX || (::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
        }
        if (stale && fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

bool Files::DeleteTree(const fs::path& folder, std::string_view markerFile) {
    std::error_code ec;
    if (folder.empty() || markerFile.empty()) {
        Debug::LogError("Refusing to delete a folder without a name");
        return false;
    }
    // Resolves links and ".." first, so the checks below judge the folder that would really be
    // deleted, however the path was spelled.
    fs::path real = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec || real.empty() || real == real.root_path()) {
        Debug::LogError("Refusing to delete " + folder.string());
        return false;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        fs::path homeReal = fs::weakly_canonical(fs::path(home), ec);
        if (!ec && homeReal == real) {
            Debug::LogError("Refusing to delete the home folder " + real.string());
            return false;
        }
    }
    if (!fs::is_directory(fs::symlink_status(real, ec))) return false;
    // The marker must be a regular file directly inside the folder; without it nothing is removed.
    if (!fs::is_regular_file(real / std::string(markerFile), ec)) {
        Debug::LogError("Refusing to delete " + real.string() + ": not the game's data folder");
        return false;
    }
    fs::remove_all(real, ec);
    if (ec) {
        Debug::LogError("Cannot delete " + real.string() + ": " + ec.message());
        return false;
    }
    return true;
}

} // namespace Engine
