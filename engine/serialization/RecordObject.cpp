/*
 * Builds and searches the ordered member list of one record object. The typed adders funnel into
 * Add, which appends without checking names or types.
 */
#include "engine/serialization/RecordObject.h"

namespace Engine {

// Linear search; the first match wins. The pointer goes stale when a later Add makes the vector
// grow.
const RecordMember* RecordObject::Find(std::string_view name) const {
    for (auto& m : members_)
        if (m.name == name) return &m;
    return nullptr;
}

void RecordObject::Add(std::string name, RecordType type, RecordValue value, std::string className) {
    members_.push_back(RecordMember{std::move(name), type, std::move(value), std::move(className)});
}

// A missing value is stored as monostate under the String type, so null stays distinct from an
// empty string.
void RecordObject::AddString(std::string name, const std::optional<std::string>& v) {
    Add(std::move(name), RecordType::String, v ? RecordValue(*v) : RecordValue());
}

void RecordObject::AddBools(std::string name, const std::optional<std::vector<bool>>& v) {
    Add(std::move(name), RecordType::BoolArray, v ? RecordValue(*v) : RecordValue());
}

void RecordObject::AddBytes(std::string name, const std::optional<std::vector<uint8_t>>& v) {
    Add(std::move(name), RecordType::ByteArray, v ? RecordValue(*v) : RecordValue());
}

void RecordObject::AddInt32s(std::string name, const std::optional<std::vector<int32_t>>& v) {
    Add(std::move(name), RecordType::Int32Array, v ? RecordValue(*v) : RecordValue());
}

void RecordObject::AddFloats(std::string name, const std::optional<std::vector<float>>& v) {
    Add(std::move(name), RecordType::FloatArray, v ? RecordValue(*v) : RecordValue());
}

// The declared class is kept even for a null object.
void RecordObject::AddObject(std::string name, std::string className, std::shared_ptr<const RecordObject> v) {
    Add(std::move(name), RecordType::Object, v ? RecordValue(std::move(v)) : RecordValue(), std::move(className));
}

} // namespace Engine
