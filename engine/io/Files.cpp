#include "engine/io/Files.h"

#include "engine/core/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Engine {
namespace {

std::atomic<unsigned> g_tempCounter{0};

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
    fs::path temp = folder / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                              std::to_string(g_tempCounter++));
    mode_t mode = options.ownerOnly ? 0600 : 0644;
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
        Debug::LogError("Cannot write " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAllFd(fd, data.data(), data.size());
    if (ok && options.flushToDisk) ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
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

std::optional<std::vector<uint8_t>> Files::ReadAll(const fs::path& path, size_t maxBytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    auto size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    if (size > maxBytes) {
        Debug::LogError("File too large, not read: " + path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> data(size);
    in.read(reinterpret_cast<char*>(data.data()), std::streamsize(size));
    data.resize(size_t(in.gcount()));
    // The file may have grown since the size was taken; never read past the limit.
    if (in.peek() != std::char_traits<char>::eof()) {
        Debug::LogError("File changed while reading: " + path.string());
        return std::nullopt;
    }
    return data;
}

std::optional<std::string> Files::ReadText(const fs::path& path, size_t maxBytes) {
    auto data = ReadAll(path, maxBytes);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::CreateDirectories(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return true;
    fs::create_directories(path, ec);
    if (ec) {
        Debug::LogError("Cannot create folder " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec)) && !fs::is_symlink(fs::symlink_status(path, ec)))
        return false;
    return fs::remove(path, ec);
}

std::optional<fs::path> Files::MoveAside(const fs::path& path, std::string_view suffix) {
    std::error_code ec;
    fs::path target = path;
    target += suffix;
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

bool Files::DeleteTree(const fs::path& folder, std::string_view markerFile) {
    std::error_code ec;
    if (folder.empty() || markerFile.empty()) {
        Debug::LogError("Refusing to delete a folder without a name");
        return false;
    }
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
