/*
 * Scans the bracket nesting of a text in one flat pass, then lets nlohmann parse it if the depth
 * is within bounds. Both kinds of failure end as an empty optional, with the reason in the
 * caller's string if one was given; just the depth refusal is also logged.
 */
#include "engine/core/Json.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

size_t JsonDepth(std::string_view text, size_t limit) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // Stops at the first bracket past the limit, so "[[[[" with limit 2 answers 3.
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached just with depth above zero: the count is unsigned and a stray closer would
            // wrap it.
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> ParseJson(std::string_view text, std::string* error, std::string_view context) {
    if (JsonDepth(text) > kMaxJsonDepth) {
        std::string why = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        Debug::LogError("JSON refused" + (context.empty() ? std::string() : " (" + std::string(context) + ")") + ": " + why);
        if (error) *error = why;
        return std::nullopt;
    }
    // The last argument turns exceptions off; bad text gives a discarded value instead.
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
