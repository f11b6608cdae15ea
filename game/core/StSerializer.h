#pragma once
// The record serialiser: a record to a blob of the binary record format and back, plus the
// payload converters of the message packs. Reading accepts only the record's own class (and the
// classes it nests), so a blob from elsewhere gives nothing.
#include "engine/core/Log.h"
#include "engine/serialization/RecordReader.h"
#include "engine/serialization/RecordWriter.h"

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Game {

// A record the serialiser handles: a class name, the schema of what it reads, a writer of its
// members and a reader that starts from the record's current values.
template <class T>
concept SerializableRecord = std::default_initializable<T> && requires(const T& c, T& m, Engine::RecordObject& o) {
    { T::ClassName } -> std::convertible_to<const char*>;
    { T::Schema() } -> std::convertible_to<const Engine::RecordSchema&>;
    c.GetObjectData(o);
    m.SetObjectData(std::as_const(o));
};

class StSerializer {
public:
    template <SerializableRecord T>
    static std::vector<uint8_t> SerializeObj(const T& var) {
        Engine::RecordObject obj(T::ClassName);
        var.GetObjectData(obj);
        return Engine::RecordWriter::Write(obj);
    }

    template <SerializableRecord T>
    static std::optional<T> DeserializeObj(std::span<const uint8_t> data) {
        T out{};
        if (!DeserializeInto(data, out)) return std::nullopt;
        return out;
    }
    template <SerializableRecord T>
    static std::optional<T> DeserializeObj(const std::vector<uint8_t>& data) {
        return DeserializeObj<T>(std::span<const uint8_t>(data));
    }
    template <SerializableRecord T>
    static std::optional<T> DeserializeObj(const std::optional<std::vector<uint8_t>>& data) {
        if (!data) return std::nullopt;
        return DeserializeObj<T>(std::span<const uint8_t>(*data));
    }

    // Reads over `target`'s current values (members missing in the blob keep them); false and
    // `target` untouched when the blob cannot be read.
    template <SerializableRecord T>
    static bool DeserializeInto(std::span<const uint8_t> data, T& target) {
        if (data.empty()) return false;
        std::string error;
        auto obj = Engine::RecordReader::Read(data, T::Schema(), &error);
        if (obj && obj->ClassName() != T::ClassName) error = "a " + obj->ClassName() + " where a " + T::ClassName + " was expected";
        if (!obj || !error.empty()) {
            Engine::Debug::LogError(std::string("StSerializer: cannot read ") + T::ClassName + ": " + error);
            return false;
        }
        T copy = target;
        copy.SetObjectData(*obj);
        target = std::move(copy);
        return true;
    }

    // Message-pack payloads.
    static std::vector<uint8_t> Serialize(const std::vector<int8_t>& data);
    static std::vector<uint8_t> Serialize(const std::vector<bool>& data);
    static std::vector<uint8_t> Serialize(const std::vector<int32_t>& data);
    static std::vector<uint8_t> Serialize(const std::vector<float>& data);
    // ASCII; every character outside it becomes "?".
    static std::vector<uint8_t> Serialize(const std::string& data);
    static std::vector<uint8_t> ToBytes(std::span<const uint8_t> data) { return {data.begin(), data.end()}; }
    static std::vector<int8_t> ToSBytes(std::span<const uint8_t> data);
    static std::vector<bool> ToBools(std::span<const uint8_t> data);
    // One value per whole 4 bytes; `dropped` tells how many trailing bytes did not make one.
    static std::vector<int32_t> ToInts(std::span<const uint8_t> data, size_t* dropped = nullptr);
    static std::vector<float> ToFloats(std::span<const uint8_t> data, size_t* dropped = nullptr);
    // UTF-8; invalid sequences become U+FFFD.
    static std::string ToString(std::span<const uint8_t> data);
};

} // namespace Game
