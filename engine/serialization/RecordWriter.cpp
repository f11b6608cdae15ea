/*
 * Turns a record graph into one byte vector in a single forward pass. Root emits the header, the
 * library and the root object; Object writes a class's layout once and then the values, and Value
 * calls Object again for nested records, so objects are stored depth first. Arrays are only
 * referred to by id at that point and are queued for the end. The id counter, the known classes
 * and the queue carry state through the pass, so a Writer serves one root.
 */
#include "engine/serialization/RecordWriter.h"

#include "engine/serialization/RecordFormat.h"

#include <cstring>
#include <map>
#include <string>

namespace Engine {
namespace RF = RecordFormat;
namespace {

class Out {
public:
    std::vector<uint8_t> bytes;
    void U8(uint8_t v) { bytes.push_back(v); }
    void I32(int32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    }
    void I64(int64_t v) {
        for (int i = 0; i < 8; ++i) bytes.push_back(uint8_t(uint64_t(v) >> (8 * i)));
    }
    // Copies the bits, so floats get the same little-endian order as I32: 1.0f becomes 00 00 80
    // 3F.
    void F32(float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        I32(int32_t(u));
    }
    void F64(double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        I64(int64_t(u));
    }
    // The byte length goes first, seven bits at a time from the low end, with the top bit set
    // while more follow: 300 becomes AC 02. An empty string is a single 0 byte.
    void Str(const std::string& s) {
        uint32_t n = uint32_t(s.size());
        while (n >= 0x80) {
            U8(uint8_t(n | 0x80));
            n >>= 7;
        }
        U8(uint8_t(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

// An array gives the code of its elements. String and Object have no primitive code and get 0, but
// the callers here don't pass them.
uint8_t PrimitiveOf(RecordType t) {
    switch (t) {
    case RecordType::Bool: case RecordType::BoolArray: return RF::Boolean;
    case RecordType::Byte: case RecordType::ByteArray: return RF::Byte;
    case RecordType::Int32: case RecordType::Int32Array: return RF::Int32;
    case RecordType::Int64: return RF::Int64;
    case RecordType::Float: case RecordType::FloatArray: return RF::Single;
    case RecordType::Double: return RF::Double;
    case RecordType::DateTime: return RF::DateTime;
    default: return 0;
    }
}

class Writer {
public:
    Out out;

    void Root(const RecordObject& root) {
        out.U8(RF::SerializedStreamHeader);
        out.I32(1);   // root id
        out.I32(-1);  // header id
        out.I32(1);   // major version
        out.I32(0);   // minor version
        out.U8(RF::BinaryLibrary);
        out.I32(kLibraryId);
        out.Str(RF::LibraryName);
        // The root takes the id 1 that the header announced and the library has 2, which is why
        // nextId_ starts at 3.
        Object(root, 1);
        // Arrays follow the object that refers to them, in the order of reference.
        for (size_t i = 0; i < deferred_.size(); ++i) Array(deferred_[i].first, deferred_[i].second);
        out.U8(RF::MessageEnd);
    }

private:
    static constexpr int32_t kLibraryId = 2;
    int32_t nextId_ = 3;
    std::map<std::string, int32_t> classIds_;  // class name -> object id holding its metadata
    // Points at members of the caller's objects, which must stay alive and unchanged until Root
    // has written the queue.
    std::vector<std::pair<const RecordMember*, int32_t>> deferred_;

    // Later objects of a class give only the id of the first one, so all objects of one class must
    // have the same members in the same order. Nothing tracks objects already written: a record
    // held by two members is written twice, under two ids.
    void Object(const RecordObject& obj, int32_t id) {
        auto known = classIds_.find(obj.ClassName());
        if (known != classIds_.end()) {
            out.U8(RF::ClassWithId);
            out.I32(id);
            out.I32(known->second);
        } else {
            // Noted before the values are written, so a nested record of the same class already
            // finds it.
            classIds_[obj.ClassName()] = id;
            out.U8(RF::ClassWithMembersAndTypes);
            out.I32(id);
            out.Str(obj.ClassName());
            out.I32(int32_t(obj.Members().size()));
            // Names, type codes and extra type data are three separate runs, each in member order,
            // so the loops can't be merged. A string has no extra data.
            for (auto& m : obj.Members()) out.Str(m.name);
            for (auto& m : obj.Members()) out.U8(BinaryTypeOf(m.type));
            for (auto& m : obj.Members()) {
                switch (BinaryTypeOf(m.type)) {
                case RF::Primitive: case RF::PrimitiveArray: out.U8(PrimitiveOf(m.type)); break;
                case RF::Class: out.Str(m.className); out.I32(kLibraryId); break;
                default: break;
                }
            }
            out.I32(kLibraryId);
        }
        for (auto& m : obj.Members()) Value(m);
    }

    static uint8_t BinaryTypeOf(RecordType t) {
        switch (t) {
        case RecordType::String: return RF::String;
        case RecordType::Object: return RF::Class;
        case RecordType::BoolArray: case RecordType::ByteArray: case RecordType::Int32Array:
        case RecordType::FloatArray: return RF::PrimitiveArray;
        default: return RF::Primitive;
        }
    }

    // The layout has already fixed the type of each member, so a value of another type is written
    // as zero or null of the declared type to keep the stream in step. An Int64 member that holds
    // an int32_t becomes eight zero bytes.
    void Value(const RecordMember& m) {
        const RecordValue& v = m.value;
        switch (m.type) {
        case RecordType::Bool: out.U8(std::get_if<bool>(&v) && std::get<bool>(v) ? 1 : 0); return;
        case RecordType::Byte: out.U8(std::get_if<uint8_t>(&v) ? std::get<uint8_t>(v) : 0); return;
        case RecordType::Int32: out.I32(std::get_if<int32_t>(&v) ? std::get<int32_t>(v) : 0); return;
        case RecordType::Int64: out.I64(std::get_if<int64_t>(&v) ? std::get<int64_t>(v) : 0); return;
        case RecordType::Float: out.F32(std::get_if<float>(&v) ? std::get<float>(v) : 0.0f); return;
        case RecordType::Double: out.F64(std::get_if<double>(&v) ? std::get<double>(v) : 0.0); return;
        case RecordType::DateTime:
            out.I64(std::get_if<DateTime>(&v) ? std::get<DateTime>(v).ToBinary() : 0);
            return;
        case RecordType::String:
            if (auto* s = std::get_if<std::string>(&v)) {
                out.U8(RF::BinaryObjectString);
                out.I32(nextId_++);
                out.Str(*s);
            } else {
                out.U8(RF::ObjectNull);
            }
            return;
        case RecordType::Object:
            if (auto* o = std::get_if<std::shared_ptr<const RecordObject>>(&v); o && *o) {
                Object(**o, nextId_++);
            } else {
                out.U8(RF::ObjectNull);
            }
            return;
        default:
            if (std::holds_alternative<std::monostate>(v)) {
                out.U8(RF::ObjectNull);
            } else {
                out.U8(RF::MemberReference);
                // The reference and the queue entry must carry the same id, so only the second use
                // advances nextId_.
                out.I32(nextId_);
                deferred_.emplace_back(&m, nextId_++);
            }
            return;
        }
    }

    void Array(const RecordMember* m, int32_t id) {
        out.U8(RF::ArraySinglePrimitive);
        out.I32(id);
        bool written = false;
        std::visit(
            [&](auto& a) {
                using A = std::decay_t<decltype(a)>;
                // The visitor is compiled for every type the value can hold, so the loop has to be
                // hidden from those that are not one of these vectors.
                if constexpr (std::is_same_v<A, std::vector<bool>> || std::is_same_v<A, std::vector<uint8_t>> ||
                              std::is_same_v<A, std::vector<int32_t>> || std::is_same_v<A, std::vector<float>>) {
                    out.I32(int32_t(a.size()));
                    out.U8(PrimitiveOf(m->type));
                    for (auto e : a) {
                        if constexpr (std::is_same_v<A, std::vector<float>>) out.F32(e);
                        else if constexpr (std::is_same_v<A, std::vector<int32_t>>) out.I32(e);
                        else out.U8(uint8_t(e));
                    }
                    written = true;
                }
            },
            m->value);
        // Value has already written a reference to this id, so a value that is no such vector
        // still gets an array, an empty one.
        if (!written) {
            out.I32(0);
            out.U8(PrimitiveOf(m->type));
        }
    }
};

} // namespace

std::vector<uint8_t> RecordWriter::Write(const RecordObject& root) {
    Writer w;
    w.Root(root);
    // A member of a local is not moved on return by itself; without std::move the whole buffer
    // would be copied.
    return std::move(w.out.bytes);
}

} // namespace Engine
