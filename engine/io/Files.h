#pragma once
// File primitives for everything the game saves. Writes are atomic: a temporary file in the same
// folder is written, flushed to disk and renamed over the old one, so a crash leaves either the
// old file or the new one.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct FileWriteOptions {
    bool flushToDisk = true;  // off only for benchmarks and throwaway files
    bool ownerOnly = false;   // mode 0600 (keys)
};

class Files {
public:
    using WriteOptions = FileWriteOptions;
    static constexpr size_t DefaultReadLimit = 64u << 20;

    static bool WriteAtomic(const std::filesystem::path& path, std::span<const uint8_t> data,
                            const WriteOptions& options);
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const uint8_t> data) {
        return WriteAtomic(path, data, WriteOptions{});
    }
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text,
                            const WriteOptions& options);
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text) {
        return WriteAtomic(path, text, WriteOptions{});
    }

    // Nothing when the file is missing, unreadable or larger than the limit.
    static std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& path,
                                                       size_t maxBytes = DefaultReadLimit);
    static std::optional<std::string> ReadText(const std::filesystem::path& path,
                                               size_t maxBytes = DefaultReadLimit);

    static bool Exists(const std::filesystem::path& path);
    static bool CreateDirectories(const std::filesystem::path& path);
    // Removes one regular file; false when it was not there or could not be removed.
    static bool Delete(const std::filesystem::path& path);
    // Renames a file out of the way ("name.corrupt", then "name.corrupt-2", ...); returns the new path.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string_view suffix);
    // Deletes a whole folder, but only one that carries `markerFile` and is not the root, the home
    // folder or an empty path.
    static bool DeleteTree(const std::filesystem::path& folder, std::string_view markerFile);
};

} // namespace Engine
