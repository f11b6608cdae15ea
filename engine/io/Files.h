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
    bool flushToDisk = true;   // off only for benchmarks and throwaway files
    bool ownerOnly = false;    // mode 0600 (keys)
    bool keepPrevious = false; // the file being replaced becomes "<name>.prev" (saved records)
    bool neverReplace = false; // fail when the file is there already (keys)
};

// Why a read gave nothing. Only a file that was read and found wrong is damaged; one that could
// not be read at all (permissions, a folder in its place) is left where it is.
enum class FileReadError { None, Missing, NotAFile, NoPermission, TooLarge, Failed };

struct FileRead {
    std::optional<std::vector<uint8_t>> data;
    FileReadError error = FileReadError::None;
    std::string message;  // the system's words, for a log line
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

    // The bytes, or why there are none.
    static FileRead Read(const std::filesystem::path& path, size_t maxBytes = DefaultReadLimit);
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
    // "<name>.prev": the generation before the current one, kept by keepPrevious.
    static std::filesystem::path PreviousPath(const std::filesystem::path& path);
    // Removes the temporary files that interrupted writes of earlier runs left in the folder
    // (not those of a process still running); returns how many went.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);
    // Deletes a whole folder, but only one that carries `markerFile` and is not the root, the home
    // folder or an empty path.
    static bool DeleteTree(const std::filesystem::path& folder, std::string_view markerFile);
};

} // namespace Engine
