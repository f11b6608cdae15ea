#pragma once
// A folder of small files, written atomically, that a stand-in keeps (owned products, saved games, the device id).
// Names are escaped into file names, so no name can reach outside the folder.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdk {

class LocalStore {
public:
    static constexpr size_t kMaxFileBytes = 16u << 20;

    explicit LocalStore(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const std::filesystem::path& Folder() const { return folder_; }

    bool Write(std::string_view name, std::string_view bytes) const;
    // Nothing when missing, unreadable or larger than kMaxFileBytes.
    std::optional<std::string> Read(std::string_view name) const;
    bool Remove(std::string_view name) const;
    // Keeps an unreadable file for a look later ("name.dat.corrupt"); returns where it went.
    std::optional<std::filesystem::path> MoveAside(std::string_view name) const;
    bool Exists(std::string_view name) const;
    std::optional<std::chrono::system_clock::time_point> Modified(std::string_view name) const;
    // The names of every file written through Write, sorted.
    std::vector<std::string> Names() const;

    std::filesystem::path PathOf(std::string_view name) const;

private:
    std::filesystem::path folder_;
};

} // namespace Engine::Sdk
