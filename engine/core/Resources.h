#pragma once
// Data assets loaded by resource path from assets/ ("Settings/Settings" -> assets/Settings/Settings.json).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Engine {

class Resources {
public:
    // The folder holding the game's data. Defaults to the source tree's assets/ folder,
    // overridden by ROADVEX_ASSETS in the environment or SetRoot.
    static const std::string& Root();
    static void SetRoot(std::string root);
    // Resolves a resource path to a file; refuses paths that climb out of the root.
    static std::optional<std::string> PathFor(std::string_view resourcePath, std::string_view extension);
    static std::optional<std::string> LoadText(std::string_view resourcePath, std::string_view extension = ".json");
    // A missing or malformed asset answers nothing and logs why.
    static std::optional<Json> LoadJson(std::string_view resourcePath);

    // A resource file held in memory: its resource path (with extension) and its bytes.
    struct Asset {
        std::string path;
        std::vector<uint8_t> bytes;
    };
    using AssetPtr = std::shared_ptr<const Asset>;
    // Every file under the resource folder, in path order; held until nothing uses them and
    // UnloadUnusedAssets runs. A folder that is not there gives none.
    static std::vector<AssetPtr> LoadAll(std::string_view folder);
    // Drops the loaded resources nobody holds any more; returns how many went.
    static int UnloadUnusedAssets();
    static int loadedCount();
};

} // namespace Engine
