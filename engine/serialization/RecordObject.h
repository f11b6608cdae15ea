#pragma once
// One object of the binary record format: a class name and typed members in order. Strings,
// arrays and nested objects may be null (std::monostate).
#include "engine/serialization/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

enum class RecordType : uint8_t {
    Bool, Byte, Int32, Int64, Float, Double, DateTime,
    String, BoolArray, ByteArray, Int32Array, FloatArray, Object,
};

class RecordObject;

using RecordValue = std::variant<std::monostate, bool, uint8_t, int32_t, int64_t, float, double, DateTime, std::string,
                                 std::vector<bool>, std::vector<uint8_t>, std::vector<int32_t>, std::vector<float>,
                                 std::shared_ptr<const RecordObject>>;

struct RecordMember {
    std::string name;
    RecordType type;
    RecordValue value;          // monostate only for the nullable types
    std::string className;      // the declared class of an Object member
};

class RecordObject {
public:
    explicit RecordObject(std::string className) : className_(std::move(className)) {}

    const std::string& ClassName() const { return className_; }
    const std::vector<RecordMember>& Members() const { return members_; }
    const RecordMember* Find(std::string_view name) const;

    void AddBool(std::string name, bool v) { Add(std::move(name), RecordType::Bool, v); }
    void AddByte(std::string name, uint8_t v) { Add(std::move(name), RecordType::Byte, v); }
    void AddInt32(std::string name, int32_t v) { Add(std::move(name), RecordType::Int32, v); }
    void AddInt64(std::string name, int64_t v) { Add(std::move(name), RecordType::Int64, v); }
    void AddFloat(std::string name, float v) { Add(std::move(name), RecordType::Float, v); }
    void AddDouble(std::string name, double v) { Add(std::move(name), RecordType::Double, v); }
    void AddDateTime(std::string name, DateTime v) { Add(std::move(name), RecordType::DateTime, v); }
    void AddString(std::string name, const std::optional<std::string>& v);
    void AddBools(std::string name, const std::optional<std::vector<bool>>& v);
    void AddBytes(std::string name, const std::optional<std::vector<uint8_t>>& v);
    void AddInt32s(std::string name, const std::optional<std::vector<int32_t>>& v);
    void AddFloats(std::string name, const std::optional<std::vector<float>>& v);
    void AddObject(std::string name, std::string className, std::shared_ptr<const RecordObject> v);

    // Any member; the reader uses this after checking that the value fits the type.
    void Add(std::string name, RecordType type, RecordValue value, std::string className = {});
    // The reader fills in referenced values once the whole blob is read.
    RecordMember& MemberAt(size_t index) { return members_.at(index); }

private:
    std::string className_;
    std::vector<RecordMember> members_;
};

} // namespace Engine
