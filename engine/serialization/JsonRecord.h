#pragma once
// Whole records to and from JSON text. The literal null means "no record"; text that is not
// JSON, or not an object, is an error the caller decides about.
#include "engine/core/Json.h"
#include "engine/serialization/JsonReader.h"
#include "engine/serialization/JsonWriter.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

template <class T>
struct JsonParsed {
    std::unique_ptr<T> record;  // empty for null, empty text and errors
    bool error = false;
    std::string message;
};

class JsonRecord {
public:
    template <JsonWritable T>
    static std::string ToText(const T& record) {
        return JsonWriter::Value(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // `name` is used in log lines about wrong-typed members.
    template <JsonReadable T>
    static JsonParsed<T> FromText(std::string_view text, const std::string& name) {
        JsonParsed<T> out;
        if (IsBlank(text)) return out;
        std::string why;
        auto parsed = ParseJson(text, &why, name);
        if (!parsed) {
            out.error = true;
            out.message = why;
            return out;
        }
        const nlohmann::json& doc = *parsed;
        if (doc.is_null()) return out;
        if (!doc.is_object()) {
            out.error = true;
            out.message = std::string("a JSON ") + doc.type_name() + " where a record was expected";
            return out;
        }
        out.record = std::make_unique<T>();
        out.record->FromJson(JsonReader(doc, name));
        return out;
    }

private:
    static bool IsBlank(std::string_view text) {
        for (char c : text)
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
        return true;
    }
};

} // namespace Engine
