/*
 * Turns resource paths into files under one root folder and reads them as text, JSON or raw bytes.
 * LoadJson goes through LoadText, which goes through PathFor, so a refused path ends as an empty
 * result and a log line. LoadAll keeps what it reads in a map shared by later calls, keyed by path
 * relative to the root, until UnloadUnusedAssets or a runtime reset drops it.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Files.h"

namespace Engine {

namespace {
std::string& RootStr() {
    // The environment is read once, on first use; later changes to the root go through SetRoot. A
    // variable that is set but empty counts as unset.
    static std::string root = [] {
        const char* env = std::getenv("ROADVEX_ASSETS");
        return std::string(env && *env ? env : ROADVEX_ASSETS_DIR);
    }();
    return root;
}
} // namespace

const std::string& Resources::Root() { return RootStr(); }
void Resources::SetRoot(std::string root) { RootStr() = std::move(root); }

std::optional<std::string> Resources::PathFor(std::string_view resourcePath, std::string_view extension) {
    std::string p(resourcePath);
    // Two dots are refused anywhere, so a name such as "a..b" fails as well as "../a".
    if (p.empty() || p.front() == '/' || p.find("..") != std::string::npos || p.find('\\') != std::string::npos) return std::nullopt;
    return Root() + "/" + p + std::string(extension);
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath, std::string_view extension) {
    auto path = PathFor(resourcePath, extension);
    if (!path) {
        Debug::LogError("Resources: refused path '" + std::string(resourcePath) + "'");
        return std::nullopt;
    }
    return Files::ReadText(*path);
}

std::optional<Json> Resources::LoadJson(std::string_view resourcePath) {
    auto text = LoadText(resourcePath, ".json");
    if (!text) {
        Debug::LogWarning("Resources: no asset at '" + std::string(resourcePath) + "'");
        return std::nullopt;
    }
    auto j = ParseJson(*text, nullptr, resourcePath);
    if (!j) Debug::LogError("Resources: asset '" + std::string(resourcePath) + "' is not valid JSON");
    return j;
}

namespace {
std::map<std::string, Resources::AssetPtr>& Loaded() {
    static std::map<std::string, Resources::AssetPtr> loaded;
    // A static initialiser runs once, so the map gets a single reset handler however often Loaded
    // is called.
    static const bool hooked = [] {
        Runtime::AddResetHandler([] { loaded.clear(); });
        return true;
    }();
    (void)hooked;
    return loaded;
}
} // namespace

std::vector<Resources::AssetPtr> Resources::LoadAll(std::string_view folder) {
    std::vector<AssetPtr> out;
    std::string f(folder);
    while (!f.empty() && f.back() == '/') f.pop_back();
    // PathFor refuses an empty path, so the empty folder, meaning the whole root, is handled here.
    auto dir = f.empty() ? std::optional<std::string>(Root()) : PathFor(f, "");
    if (!dir) {
        Debug::LogError("Resources: refused path '" + std::string(folder) + "'");
        return out;
    }
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(*dir, ec); !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    for (auto& file : files) {
        std::string rel = std::filesystem::relative(file, Root(), ec).generic_string();
        auto& slot = Loaded()[rel];
        if (!slot) {
            auto bytes = Files::ReadAll(file);
            if (!bytes) {
                // The lookup above already made an empty entry for this file. Removing it keeps
                // null assets out of the map and lets a later call try again; slot dangles from
                // here on.
                Loaded().erase(rel);
                Debug::LogWarning("Resources: cannot read '" + rel + "'");
                continue;
            }
            slot = std::make_shared<const Asset>(Asset{rel, std::move(*bytes)});
        }
        out.push_back(slot);
    }
    return out;
}

int Resources::UnloadUnusedAssets() {
    // A count of 1 means the map's own pointer is the last one left.
    return static_cast<int>(std::erase_if(Loaded(), [](const auto& e) { return e.second.use_count() == 1; }));
}

int Resources::loadedCount() { return static_cast<int>(Loaded().size()); }

} // namespace Engine
