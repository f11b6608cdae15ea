/*
 * Converts single JSON values into field types, with one Convert overload per type. An overload
 * returns false when the value does not fit and then leaves the target as it was, so a default set
 * beforehand survives. Integer types share ToInteger, while dates and byte arrays are parsed from
 * strings. The templates are instantiated at the end for both the plain and the ordered JSON type.
 */
#include "engine/serialization/JsonReader.h"

#include "engine/core/Json.h"
#include "engine/crypto/Base64.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {
// Refuses a value outside the range of `I` instead of wrapping it: for uint8_t, 255 is stored,
// while 256 and -1 return false.
template <class J, class I>
bool ToInteger(const J& v, I& out) {
    if (v.is_number_integer()) {
        // Unsigned values are compared as uint64_t, since those above the int64_t maximum would
        // turn negative in the signed branch.
        if (v.is_number_unsigned()) {
            auto u = v.template get<uint64_t>();
            if (u > uint64_t(std::numeric_limits<I>::max())) return false;
            out = I(u);
            return true;
        }
        auto s = v.template get<int64_t>();
        if (s < int64_t(std::numeric_limits<I>::min()) || s > int64_t(std::numeric_limits<I>::max())) return false;
        out = I(s);
        return true;
    }
    // A whole number written as 5.0 is still that number.
    if (v.is_number_float()) {
        double d = v.template get<double>();
        // Fractions and out-of-range values are refused before the cast: 5.5 fails for every
        // integer type, 300.0 for uint8_t.
        if (!std::isfinite(d) || std::floor(d) != d || d < double(std::numeric_limits<I>::min()) ||
            d > double(std::numeric_limits<I>::max()))
            return false;
        out = I(d);
        return true;
    }
    return false;
}
} // namespace

template <class J>
bool JsonReader::Convert(const J& v, bool& out, std::string_view) {
    // Numbers do not count as booleans, so 0 and 1 are refused.
    if (!v.is_boolean()) return false;
    out = v.template get<bool>();
    return true;
}

template <class J>
bool JsonReader::Convert(const J& v, int32_t& out, std::string_view) { return ToInteger(v, out); }
template <class J>
bool JsonReader::Convert(const J& v, int64_t& out, std::string_view) { return ToInteger(v, out); }
template <class J>
bool JsonReader::Convert(const J& v, uint8_t& out, std::string_view) { return ToInteger(v, out); }

template <class J>
bool JsonReader::Convert(const J& v, float& out, std::string_view) {
    // Accepts integers too: 3 is read as 3.0.
    if (!v.is_number()) return false;
    out = v.template get<float>();
    return true;
}

template <class J>
bool JsonReader::Convert(const J& v, double& out, std::string_view) {
    if (!v.is_number()) return false;
    out = v.template get<double>();
    return true;
}

template <class J>
bool JsonReader::Convert(const J& v, std::string& out, std::string_view) {
    // Null counts as success but leaves the string unchanged, unlike the byte array overload,
    // which empties its target.
    if (v.is_null()) return true;
    if (!v.is_string()) return false;
    out = v.template get<std::string>();
    return true;
}

template <class J>
bool JsonReader::Convert(const J& v, DateTime& out, std::string_view) {
    // Null is refused here. The type check must also come first because get_ref throws on a value
    // that is not a string.
    if (!v.is_string()) return false;
    auto d = DateTime::FromIso8601(v.template get_ref<const std::string&>());
    if (!d) return false;
    out = *d;
    return true;
}

template <class J>
bool JsonReader::Convert(const J& v, std::optional<std::vector<uint8_t>>& out, std::string_view) {
    // Null means no array, which stays distinct from an empty one.
    if (v.is_null()) {
        out.reset();
        return true;
    }
    if (!v.is_string()) return false;
    auto bytes = Base64::Decode(v.template get_ref<const std::string&>());
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
}

const nlohmann::json& JsonReader::Object() const {
    // A shared null value, so callers get a valid reference even when `plain_` is not set.
    static const nlohmann::json none;
    return plain_ ? *plain_ : none;
}

// The template bodies are in this .cpp, so other sources link against these instantiations; a new
// Convert overload needs its own line here.
#define ROADVEX_JSON_READER_TYPES(J)                                                                   \
    template bool JsonReader::Convert<J>(const J&, bool&, std::string_view);                          \
    template bool JsonReader::Convert<J>(const J&, int32_t&, std::string_view);                       \
    template bool JsonReader::Convert<J>(const J&, int64_t&, std::string_view);                       \
    template bool JsonReader::Convert<J>(const J&, uint8_t&, std::string_view);                       \
    template bool JsonReader::Convert<J>(const J&, float&, std::string_view);                         \
    template bool JsonReader::Convert<J>(const J&, double&, std::string_view);                        \
    template bool JsonReader::Convert<J>(const J&, std::string&, std::string_view);                   \
    template bool JsonReader::Convert<J>(const J&, DateTime&, std::string_view);                      \
    template bool JsonReader::Convert<J>(const J&, std::optional<std::vector<uint8_t>>&, std::string_view);
ROADVEX_JSON_READER_TYPES(nlohmann::json)
ROADVEX_JSON_READER_TYPES(nlohmann::ordered_json)
#undef ROADVEX_JSON_READER_TYPES

void JsonReader::WrongType(std::string_view key, const char* expected) const {
    // Only logs, with this reader's path as context; the target field is not touched.
    LogJsonTypeMismatch(path_, key, expected);
}

} // namespace Engine
