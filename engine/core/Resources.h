#pragma once
// Data assets loaded by resource path from assets/ ("Settings/Settings" -> assets/Settings/Settings.json).
#include <optional>
#include <string>
#include <string_view>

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
};

} // namespace Engine
