/*
 * Codes that RecordReader compares with bytes of a blob to choose how to parse a record and which
 * type a member has.
 */
#pragma once
// Constants of the binary object-graph format (MS-NRBF) that our records use.
#include <cstdint>

namespace Engine::RecordFormat {

enum Record : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
};

enum BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Class = 4,
    PrimitiveArray = 7,
};

// In expressions RecordFormat::Primitive means the BinaryType enumerator, which hides this enum's
// name.
enum Primitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
    DateTime = 13,
};

constexpr const char* LibraryName = "Roadvex";

} // namespace Engine::RecordFormat
