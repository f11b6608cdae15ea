#include "engine/sdk/LocalStore.h"

#include <algorithm>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/net/Uri.h"

namespace Engine::Sdk {
namespace fs = std::filesystem;

namespace {
constexpr std::string_view kExtension = ".dat";
}

fs::path LocalStore::PathOf(std::string_view name) const {
    // Escaping leaves only letters, digits, "-._~" and "%": never a separator. A leading dot
    // is escaped too, so "." and ".." become ordinary names.
    std::string file = Net::Uri::Escape(name);
    if (!file.empty() && file[0] == '.') file = "%2E" + file.substr(1);
    return folder_ / (file + std::string(kExtension));
}

bool LocalStore::Write(std::string_view name, std::string_view bytes) const {
    Files::CreateDirectories(folder_);
    return Files::WriteAtomic(PathOf(name), bytes);
}

std::optional<std::string> LocalStore::Read(std::string_view name) const {
    return Files::ReadText(PathOf(name), kMaxFileBytes);
}

bool LocalStore::Remove(std::string_view name) const { return Files::Delete(PathOf(name)); }

std::optional<std::filesystem::path> LocalStore::MoveAside(std::string_view name) const {
    return Files::MoveAside(PathOf(name), ".corrupt");
}

bool LocalStore::Exists(std::string_view name) const {
    std::error_code ec;
    return fs::is_regular_file(PathOf(name), ec);
}

std::optional<std::chrono::system_clock::time_point> LocalStore::Modified(std::string_view name) const {
    std::error_code ec;
    auto t = fs::last_write_time(PathOf(name), ec);
    if (ec) return std::nullopt;
    return std::chrono::file_clock::to_sys(t);
}

std::vector<std::string> LocalStore::Names() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string file = it->path().filename().string();
        if (!file.ends_with(kExtension)) continue;
        names.push_back(Net::Uri::Unescape(file.substr(0, file.size() - kExtension.size())));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Engine::Sdk
