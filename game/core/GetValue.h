#pragma once
// Tolerant readers of record members: each sets the member from the stored value under the key,
// converted to the member's type; a missing or unconvertible value leaves the member as it was.
#include "engine/serialization/RecordObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Game {

class GetValue {
public:
    using Info = Engine::RecordObject;

    static void MyGetBool(const Info& info, bool& member, std::string_view key);
    static void MyGetByte(const Info& info, uint8_t& member, std::string_view key);
    static void MyGetInt(const Info& info, int32_t& member, std::string_view key);
    static void MyGetFloat(const Info& info, float& member, std::string_view key);
    static void MyGetLong(const Info& info, int64_t& member, std::string_view key);
    static void MyGetString(const Info& info, std::string& member, std::string_view key);
    static void MyGetDateTime(const Info& info, Engine::DateTime& member, std::string_view key);

    // An enumeration stored as one unsigned byte.
    template <class E>
        requires std::is_enum_v<E>
    static void MyGetEnum(const Info& info, E& member, std::string_view key) {
        uint8_t raw = static_cast<uint8_t>(member);
        bool found = false;
        MyGetByteIf(info, raw, key, found);
        if (found) member = static_cast<E>(raw);
    }

    // Arrays, nested objects and 32-bit integers read as objects.
    static void MyGetObject(const Info& info, std::optional<std::vector<bool>>& member, std::string_view key);
    static void MyGetObject(const Info& info, std::optional<std::vector<uint8_t>>& member, std::string_view key);
    static void MyGetObject(const Info& info, std::optional<std::vector<int32_t>>& member, std::string_view key);
    static void MyGetObject(const Info& info, std::optional<std::vector<float>>& member, std::string_view key);
    static void MyGetObject(const Info& info, std::shared_ptr<const Engine::RecordObject>& member,
                            std::string_view key);
    static void MyGetObject(const Info& info, int32_t& member, std::string_view key) { MyGetInt(info, member, key); }

private:
    static void MyGetByteIf(const Info& info, uint8_t& member, std::string_view key, bool& found);
};

} // namespace Game
