#include "engine/core/Resources.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace Engine {

namespace {
std::string& RootStr() {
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

} // namespace Engine
