/*
 * Builds a JSON object in memory from a record's members. Put chooses a Value overload by the
 * member's C++ type; a nested record gets a writer of its own, and its ToJson calls Put again one
 * level down. Take hands over the finished object.
 */
#pragma once
// Writes a record to a JSON object by member name; the counterpart of JsonReader.
#include "engine/serialization/DateTime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonWriter;

template <class T>
concept JsonWritable = requires(const T& t, JsonWriter& w) { t.ToJson(w); };

class JsonWriter {
public:
    JsonWriter() : object_(nlohmann::json::object()) {}

    template <class T>
    void Put(std::string_view key, const T& value) {
        // A key put twice keeps the last value.
        object_[std::string(key)] = Value(value);
    }

    nlohmann::json& Object() { return object_; }
    // Moves the object out, so call it last.
    nlohmann::json Take() { return std::move(object_); }

    static nlohmann::json Value(bool v) { return v; }
    static nlohmann::json Value(int32_t v) { return v; }
    static nlohmann::json Value(int64_t v) { return v; }
    static nlohmann::json Value(uint8_t v) { return v; }
    static nlohmann::json Value(float v) { return v; }
    static nlohmann::json Value(double v) { return v; }
    static nlohmann::json Value(const std::string& v) { return v; }
    // Without this overload a string literal would convert to bool and be written as true.
    static nlohmann::json Value(const char* v) { return std::string(v); }
    static nlohmann::json Value(const DateTime& v) { return v.ToIso8601(); }
    static nlohmann::json Value(const std::optional<std::vector<uint8_t>>& v);

    template <class T>
    static nlohmann::json Value(const std::optional<T>& v) {
        return v ? Value(*v) : nlohmann::json(nullptr);
    }
    template <class T>
    static nlohmann::json Value(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (auto& e : v) a.push_back(Value(e));
        return a;
    }
    template <class V>
    static nlohmann::json Value(const std::map<int32_t, V>& m) {
        nlohmann::json o = nlohmann::json::object();
        // JSON member names are text, so key -5 becomes "-5", which JsonReader parses back to a
        // number.
        for (auto& [k, e] : m) o[std::to_string(k)] = Value(e);
        return o;
    }
    template <JsonWritable T>
    static nlohmann::json Value(const T& record) {
        JsonWriter w;
        record.ToJson(w);
        return w.Take();
    }

private:
    nlohmann::json object_;
};

} // namespace Engine
