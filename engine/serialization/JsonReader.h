#pragma once
// Tolerant reading of a record from a JSON object by member name: a missing member keeps its
// default, an unknown one is ignored, a member of the wrong type keeps its default and is logged.
#include "engine/serialization/DateTime.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

class JsonReader;

template <class T>
concept JsonReadable = requires(T& t, const JsonReader& r) { t.FromJson(r); };

class JsonReader {
public:
    // `path` names the record in log lines ("Player", "Player.Store").
    JsonReader(const nlohmann::json& object, std::string path) : plain_(&object), path_(std::move(path)) {}
    // Replies kept in the sender's member order are read where they lie, without a sorted copy.
    JsonReader(const nlohmann::ordered_json& object, std::string path) : ordered_(&object), path_(std::move(path)) {}

    bool Has(std::string_view key) const { return plain_ ? HasIn(*plain_, key) : HasIn(*ordered_, key); }
    // The object being read; a reader over an ordered object gives null.
    const nlohmann::json& Object() const;

    template <class T>
    void Get(std::string_view key, T& member) const {
        if (plain_) GetFrom(*plain_, key, member);
        else GetFrom(*ordered_, key, member);
    }

private:
    template <class J>
    static bool HasIn(const J& object, std::string_view key) {
        return object.is_object() && object.find(key) != object.end();
    }
    template <class J, class T>
    void GetFrom(const J& object, std::string_view key, T& member) const {
        if (!object.is_object()) return;
        auto it = object.find(key);
        if (it == object.end()) return;
        if (!Convert(*it, member, key)) WrongType(key, ExpectedName<T>());
    }

    // Defined for both JSON types in JsonReader.cpp.
    template <class J> static bool Convert(const J& v, bool& out, std::string_view);
    template <class J> static bool Convert(const J& v, int32_t& out, std::string_view);
    template <class J> static bool Convert(const J& v, int64_t& out, std::string_view);
    template <class J> static bool Convert(const J& v, uint8_t& out, std::string_view);
    template <class J> static bool Convert(const J& v, float& out, std::string_view);
    template <class J> static bool Convert(const J& v, double& out, std::string_view);
    template <class J> static bool Convert(const J& v, std::string& out, std::string_view);
    template <class J> static bool Convert(const J& v, DateTime& out, std::string_view);
    // Base64 text; null is "no bytes".
    template <class J> static bool Convert(const J& v, std::optional<std::vector<uint8_t>>& out, std::string_view);

    template <class J, class T>
    bool Convert(const J& v, std::optional<T>& out, std::string_view key) const {
        if (v.is_null()) {
            out.reset();
            return true;
        }
        T value = out ? *out : T{};
        if (!Convert(v, value, key)) return false;
        out = std::move(value);
        return true;
    }

    template <class J, class T>
    bool Convert(const J& v, std::vector<T>& out, std::string_view key) const {
        if (v.is_null()) return true;  // no list: keep the default
        if (!v.is_array()) return false;
        std::vector<T> items;
        items.reserve(v.size());
        for (auto& e : v) {
            T item{};
            if (!Convert(e, item, key)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }

    // Maps keyed by whole numbers are JSON objects with the numbers as member names.
    template <class J, class V>
    bool Convert(const J& v, std::map<int32_t, V>& out, std::string_view key) const {
        if (v.is_null()) return true;
        if (!v.is_object()) return false;
        std::map<int32_t, V> items;
        for (auto& [k, e] : v.items()) {
            char* end = nullptr;
            long long n = std::strtoll(k.c_str(), &end, 10);
            if (k.empty() || *end != '\0' || n < INT32_MIN || n > INT32_MAX) return false;
            V item{};
            if (!Convert(e, item, key)) return false;
            items[int32_t(n)] = std::move(item);
        }
        out = std::move(items);
        return true;
    }

    template <class J, JsonReadable T>
    bool Convert(const J& v, T& out, std::string_view key) const {
        if (v.is_null()) return true;  // "no record": the member keeps its default record
        if (!v.is_object()) return false;
        out.FromJson(JsonReader(v, path_ + "." + std::string(key)));
        return true;
    }

    template <class T>
    static const char* ExpectedName() {
        if constexpr (std::is_same_v<T, bool>) return "bool";
        else if constexpr (std::is_integral_v<T>) return "integer";
        else if constexpr (std::is_floating_point_v<T>) return "number";
        else if constexpr (std::is_same_v<T, std::string>) return "string";
        else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, std::optional<DateTime>>) return "date";
        else if constexpr (std::is_same_v<T, std::optional<std::vector<uint8_t>>>) return "Base64 text";
        else if constexpr (JsonReadable<T>) return "record";
        else return "list or map";
    }
    void WrongType(std::string_view key, const char* expected) const;

    const nlohmann::json* plain_ = nullptr;
    const nlohmann::ordered_json* ordered_ = nullptr;
    std::string path_;
};

} // namespace Engine
