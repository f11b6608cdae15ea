#include "engine/core/Json.h"

#include "engine/core/Log.h"

namespace Engine {

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return j;
}

void LogJsonTypeMismatch(std::string_view context, std::string_view key, std::string_view expected) {
    std::string line = "JSON member '" + std::string(key) + "' is not a " + std::string(expected) + "; the default is kept";
    if (!context.empty()) line += " (" + std::string(context) + ")";
    Debug::LogWarning(line);
}

} // namespace Engine
