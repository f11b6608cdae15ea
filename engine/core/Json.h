#pragma once
// JSON through nlohmann, with tolerant typed reading: a missing member keeps the default, a
// member of the wrong type keeps the default and is logged, nothing throws.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

using Json = nlohmann::json;

// Deeper documents are refused before the parser sees them: the parser and the destructor of
// the result recurse once per level, so a few hundred thousand brackets would end the game.
constexpr size_t kMaxJsonDepth = 256;

// The one way in for JSON from outside (saves, server replies, settings, peers, asset files).
// On failure answers nothing and fills `error` when given; text nested deeper than
// kMaxJsonDepth is refused with a log line naming `context`.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr, std::string_view context = {});
// The deepest nesting of arrays and objects in the text (brackets inside strings do not count);
// stops counting once past `limit`.
size_t JsonDepth(std::string_view text, size_t limit = kMaxJsonDepth);

void LogJsonTypeMismatch(std::string_view context, std::string_view key, std::string_view expected);

namespace detail {
template <class T> bool JsonIs(const Json& v) {
    if constexpr (std::is_same_v<T, bool>) return v.is_boolean();
    else if constexpr (std::is_integral_v<T>) return v.is_number_integer() || v.is_number_unsigned();
    else if constexpr (std::is_floating_point_v<T>) return v.is_number();
    else if constexpr (std::is_same_v<T, std::string>) return v.is_string();
    else return true;  // other types: let nlohmann decide, failures are caught
}
template <class T> const char* JsonTypeName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_integral_v<T>) return "integer";
    else if constexpr (std::is_floating_point_v<T>) return "number";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else return "value";
}
} // namespace detail

// Reads j[key] into out when present and of the right type. Returns true when read.
template <class T>
bool JsonRead(const Json& j, std::string_view key, T& out, std::string_view context = {}) {
    if (!j.is_object()) return false;
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!detail::JsonIs<T>(*it)) {
        LogJsonTypeMismatch(context, key, detail::JsonTypeName<T>());
        return false;
    }
    try {
        T value = it->template get<T>();
        out = std::move(value);
        return true;
    } catch (const std::exception&) {
        LogJsonTypeMismatch(context, key, detail::JsonTypeName<T>());
        return false;
    }
}

template <class T>
T JsonGet(const Json& j, std::string_view key, T fallback, std::string_view context = {}) {
    JsonRead(j, key, fallback, context);
    return fallback;
}

} // namespace Engine
