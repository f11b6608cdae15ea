#include "engine/serialization/JsonReader.h"

#include "engine/core/Json.h"
#include "engine/crypto/Base64.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {
template <class I>
bool ToInteger(const nlohmann::json& v, I& out) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > uint64_t(std::numeric_limits<I>::max())) return false;
            out = I(u);
            return true;
        }
        auto s = v.get<int64_t>();
        if (s < int64_t(std::numeric_limits<I>::min()) || s > int64_t(std::numeric_limits<I>::max())) return false;
        out = I(s);
        return true;
    }
    // A whole number written as 5.0 is still that number.
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || std::floor(d) != d || d < double(std::numeric_limits<I>::min()) ||
            d > double(std::numeric_limits<I>::max()))
            return false;
        out = I(d);
        return true;
    }
    return false;
}
} // namespace

bool JsonReader::Convert(const nlohmann::json& v, bool& out, std::string_view) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool JsonReader::Convert(const nlohmann::json& v, int32_t& out, std::string_view) { return ToInteger(v, out); }
bool JsonReader::Convert(const nlohmann::json& v, int64_t& out, std::string_view) { return ToInteger(v, out); }
bool JsonReader::Convert(const nlohmann::json& v, uint8_t& out, std::string_view) { return ToInteger(v, out); }

bool JsonReader::Convert(const nlohmann::json& v, float& out, std::string_view) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

bool JsonReader::Convert(const nlohmann::json& v, double& out, std::string_view) {
    if (!v.is_number()) return false;
    out = v.get<double>();
    return true;
}

bool JsonReader::Convert(const nlohmann::json& v, std::string& out, std::string_view) {
    if (v.is_null()) return true;
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool JsonReader::Convert(const nlohmann::json& v, DateTime& out, std::string_view) {
    if (!v.is_string()) return false;
    auto d = DateTime::FromIso8601(v.get_ref<const std::string&>());
    if (!d) return false;
    out = *d;
    return true;
}

bool JsonReader::Convert(const nlohmann::json& v, std::optional<std::vector<uint8_t>>& out, std::string_view) {
    if (v.is_null()) {
        out.reset();
        return true;
    }
    if (!v.is_string()) return false;
    auto bytes = Base64::Decode(v.get_ref<const std::string&>());
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
}

void JsonReader::WrongType(std::string_view key, const char* expected) const {
    LogJsonTypeMismatch(path_, key, expected);
}

} // namespace Engine
