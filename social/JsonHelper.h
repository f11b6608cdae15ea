#pragma once
// Reads and writes arrays of records through a one-member wrapper object {"Items":[...]}.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonWriter.h"

namespace Varnu::SocialApi {

class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        void FromJson(const Engine::JsonReader& r) { r.Get("Items", Items); }
        void ToJson(Engine::JsonWriter& w) const { w.Put("Items", Items); }
    };

    static std::string FixJson(std::string_view value) {
        std::string out = "{\"Items\":";
        out += value;
        out += '}';
        return out;
    }

    // An unreadable text gives no items (and a log line from the parser).
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        Wrapper<T> wrapper;
        auto parsed = Engine::ParseJson(json, nullptr, "JsonHelper");
        if (parsed && parsed->is_object()) wrapper.FromJson(Engine::JsonReader(*parsed, "Items"));
        return std::move(wrapper.Items);
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        Wrapper<T> wrapper{array};
        return Engine::JsonWriter::Value(wrapper).dump();
    }
};

} // namespace Varnu::SocialApi
