/*
 * Turns a binary blob into a tree of RecordObjects, or into null and a reason when a check fails.
 * Read makes a Parser for one call; Run checks the stream header, hands records to TopLevel until
 * the end marker, then fills in references and picks the root. ClassRecord and MemberValue call
 * each other to descend into nested objects. The read position, the tables by id and the running
 * totals are shared by these steps, so a Parser serves a single Run.
 */
#include "engine/serialization/RecordReader.h"

#include "engine/serialization/RecordFormat.h"
#include "engine/serialization/Utf8.h"

#include <cstring>
#include <map>
#include <set>
#include <stdexcept>

namespace Engine {
namespace RF = RecordFormat;
namespace {

// Every rejection goes through this, with the reason; it never leaves RecordReader::Read.
struct Reject : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Layout of a class, shared by the objects that name it by metadata id. The three vectors run in
// parallel by member index, so a member that is not an Object still gets an empty class name.
struct ClassMeta {
    std::string name;
    std::vector<std::string> members;
    std::vector<RecordType> types;
    std::vector<std::string> classNames;  // declared class of Object members
};

// A member whose value is a reference still to be looked up. The member is held by index because
// the owner's member vector may move as it grows; the owner itself stays alive through classes_.
struct Pending {
    RecordObject* owner;
    size_t member;
    int32_t id;
};

class Parser {
public:
    // Keeps a view of the blob and a reference to the schema, so both must outlive the Parser.
    Parser(std::span<const uint8_t> data, const RecordSchema& schema, const RecordReader::Limits& limits)
        : data_(data), schema_(schema), limits_(limits) {}

    std::shared_ptr<const RecordObject> Run() {
        if (data_.size() > limits_.maxBlob) throw Reject("blob larger than " + std::to_string(limits_.maxBlob));
        if (U8() != RF::SerializedStreamHeader) throw Reject("no stream header");
        int32_t rootId = I32();
        I32();  // header id: not used by our records
        int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0) throw Reject("unknown format version");
        // A blob without an end marker does not loop forever: reading past its last byte is
        // rejected by Need.
        for (;;) {
            uint8_t kind = U8();
            if (kind == RF::MessageEnd) break;
            TopLevel(kind);
        }
        if (at_ != data_.size()) throw Reject("bytes after the message end");
        // References wait until here because they may point forward to a string or array that
        // comes later in the blob.
        for (auto& p : pending_) Resolve(p);
        // Only class objects are looked up, so a root id that belongs to a string or an array is
        // rejected as missing.
        auto root = classes_.find(rootId);
        if (root == classes_.end()) throw Reject("root object " + std::to_string(rootId) + " missing");
        return root->second;
    }

private:
    std::span<const uint8_t> data_;
    const RecordSchema& schema_;
    RecordReader::Limits limits_;
    // Advances only after Need has passed, so it stays at or below data_.size().
    size_t at_ = 0;
    std::map<int32_t, std::string> libraries_;
    // Filled by full class records only; a record that borrows its metadata cannot lend it on
    // under its own id.
    std::map<int32_t, std::shared_ptr<ClassMeta>> metas_;
    std::map<int32_t, std::shared_ptr<RecordObject>> classes_;
    std::map<int32_t, std::pair<RecordType, RecordValue>> values_;  // strings and arrays by id
    // One id space for libraries, objects, strings and arrays.
    std::set<int32_t> ids_;
    std::vector<Pending> pending_;
    int depth_ = 0;
    // Running total over all resolved references, not a figure for a single one.
    size_t resolvedBytes_ = 0;

    void Need(size_t n) const {
        // Subtracting the position from the size cannot wrap, while adding a large n to the
        // position could.
        if (data_.size() - at_ < n) throw Reject("cut short at byte " + std::to_string(at_));
    }
    uint8_t U8() {
        Need(1);
        return data_[at_++];
    }
    // Little-endian whatever the host: bytes 01 02 00 00 give 1 + 2 * 256 = 513.
    int32_t I32() {
        Need(4);
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(data_[at_ + i]) << (8 * i);
        at_ += 4;
        return int32_t(v);
    }
    int64_t I64() {
        Need(8);
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= uint64_t(data_[at_ + i]) << (8 * i);
        at_ += 8;
        return int64_t(v);
    }
    // Copies the bits instead of converting the number: 0x3F800000 must become 1.0, not
    // 1065353216.0.
    float F32() {
        uint32_t u = uint32_t(I32());
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    double F64() {
        uint64_t u = uint64_t(I64());
        double d;
        std::memcpy(&d, &u, 8);
        return d;
    }
    // The length prefix counts bytes, not characters, and holds seven bits per byte, lowest group
    // first, with the high bit set while more follow. AC 02 gives 0x2C + (2 << 7) = 300.
    std::string Str() {
        uint32_t n = 0;
        for (int i = 0;; ++i) {
            uint8_t b = U8();
            // The fifth byte supplies bits 28 to 30 only, so it may be at most 7; more would not
            // fit a positive 32-bit length.
            if (i == 4 && (b & 0xF8)) throw Reject("string length out of range");
            n |= uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
            if (i == 4) throw Reject("string length out of range");
        }
        if (n > limits_.maxString) throw Reject("string longer than " + std::to_string(limits_.maxString));
        Need(n);
        std::string s(reinterpret_cast<const char*>(data_.data() + at_), n);
        at_ += n;
        if (!Utf8::IsValid(s)) throw Reject("string is not UTF-8");
        return s;
    }
    // Rejects negatives before the cast, since -1 as size_t would be a huge count. A count equal
    // to the cap is accepted.
    size_t Count(int32_t n, size_t cap, const char* what) {
        if (n < 0 || size_t(n) > cap) throw Reject(std::string(what) + " count " + std::to_string(n) + " out of range");
        return size_t(n);
    }
    // Must run before anything is stored under the id; otherwise a repeated id would overwrite an
    // entry that references or metadata lookups rely on.
    void NewId(int32_t id) {
        if (id == 0 || !ids_.insert(id).second) throw Reject("object id " + std::to_string(id) + " repeated or zero");
        if (ids_.size() > limits_.maxObjects) throw Reject("too many objects");
    }

    void TopLevel(uint8_t kind) {
        switch (kind) {
        // Has to come before the classes that name it, because ClassRecord looks the library id up
        // at once.
        case RF::BinaryLibrary: {
            int32_t id = I32();
            std::string name = Str();
            NewId(id);
            if (name != RF::LibraryName) throw Reject("foreign library \"" + name + "\"");
            libraries_[id] = name;
            return;
        }
        case RF::ClassWithMembersAndTypes:
        case RF::ClassWithId:
            // No class is expected at the top level; the object is kept in classes_, where Run can
            // find it as the root.
            ClassRecord(kind, nullptr);
            return;
        case RF::BinaryObjectString: {
            int32_t id = I32();
            NewId(id);
            values_[id] = {RecordType::String, Str()};
            return;
        }
        case RF::ArraySinglePrimitive:
            // With no declared type to compare, any supported element type passes here; Resolve
            // compares it with the member that refers to it.
            ArrayRecord(nullptr);
            return;
        default:
            throw Reject("unknown record kind " + std::to_string(kind));
        }
    }

    // Maps the two type codes to a RecordType. A primitive without a case leaves its switch and
    // reaches the throw, so an Int64 array is rejected although a single Int64 is accepted.
    RecordType MemberType(uint8_t binaryType, uint8_t primitive) {
        if (binaryType == RF::Primitive) {
            switch (primitive) {
            case RF::Boolean: return RecordType::Bool;
            case RF::Byte: return RecordType::Byte;
            case RF::Int32: return RecordType::Int32;
            case RF::Int64: return RecordType::Int64;
            case RF::Single: return RecordType::Float;
            case RF::Double: return RecordType::Double;
            case RF::DateTime: return RecordType::DateTime;
            }
        } else if (binaryType == RF::PrimitiveArray) {
            switch (primitive) {
            case RF::Boolean: return RecordType::BoolArray;
            case RF::Byte: return RecordType::ByteArray;
            case RF::Int32: return RecordType::Int32Array;
            case RF::Single: return RecordType::FloatArray;
            }
        }
        throw Reject("unsupported member type " + std::to_string(binaryType) + "/" + std::to_string(primitive));
    }

    // Reads a class record (full or by metadata id); `expectedClass` is set for nested members.
    std::shared_ptr<RecordObject> ClassRecord(uint8_t kind, const std::string* expectedClass) {
        // Bounds the recursion through MemberValue. With maxDepth 3, a fourth object inside the
        // third is rejected.
        if (++depth_ > limits_.maxDepth) throw Reject("objects nested too deeply");
        int32_t id = I32();
        NewId(id);
        std::shared_ptr<ClassMeta> meta;
        if (kind == RF::ClassWithId) {
            // The name and member types were checked when this metadata was first read, so they
            // are not checked again.
            int32_t metaId = I32();
            auto it = metas_.find(metaId);
            if (it == metas_.end()) throw Reject("class metadata " + std::to_string(metaId) + " unknown");
            meta = it->second;
        } else {
            meta = std::make_shared<ClassMeta>();
            meta->name = Str();
            if (!schema_.Knows(meta->name)) throw Reject("unknown class \"" + meta->name + "\"");
            size_t count = Count(I32(), limits_.maxMembers, "member");
            // Find returns the first match, so a second member of the same name could not be
            // reached by name.
            std::set<std::string> seen;
            for (size_t i = 0; i < count; ++i) {
                meta->members.push_back(Str());
                if (!seen.insert(meta->members.back()).second) throw Reject("member named twice");
            }
            // The type codes of all members come first and their details follow, so the codes are
            // collected before the second loop. An Int32 and a String member give codes 0 and 1,
            // then a single detail byte 8 for the Int32; the String has none.
            std::vector<uint8_t> binaryTypes(count);
            for (auto& b : binaryTypes) b = U8();
            for (size_t i = 0; i < count; ++i) {
                std::string cls;
                RecordType t;
                if (binaryTypes[i] == RF::Primitive || binaryTypes[i] == RF::PrimitiveArray) {
                    t = MemberType(binaryTypes[i], U8());
                } else if (binaryTypes[i] == RF::String) {
                    t = RecordType::String;
                } else if (binaryTypes[i] == RF::Class) {
                    t = RecordType::Object;
                    cls = Str();
                    if (!libraries_.count(I32())) throw Reject("class of an unknown library");
                    if (!schema_.Knows(cls)) throw Reject("unknown class \"" + cls + "\"");
                } else {
                    throw Reject("unsupported member type " + std::to_string(binaryTypes[i]));
                }
                // When the schema gives no type for a member, the type declared in the blob
                // stands.
                auto expected = schema_.Expected(meta->name, meta->members[i]);
                if (expected && *expected != t) throw Reject(meta->name + "." + meta->members[i] + " has another type");
                meta->types.push_back(t);
                meta->classNames.push_back(cls);
            }
            if (!libraries_.count(I32())) throw Reject("class of an unknown library");
            // Stored before the member values are read, so a nested object of the same class can
            // already refer to this metadata.
            metas_[id] = meta;
        }
        // Checked only now because a record with borrowed metadata reveals its class name through
        // the lookup above.
        if (expectedClass && meta->name != *expectedClass)
            throw Reject("nested \"" + meta->name + "\" where \"" + *expectedClass + "\" was declared");
        auto obj = std::make_shared<RecordObject>(meta->name);
        // Registered before its members are read: this entry keeps the object alive for the raw
        // owner pointers in pending_ until Resolve runs.
        classes_[id] = obj;
        for (size_t i = 0; i < meta->members.size(); ++i) MemberValue(*obj, *meta, i);
        // Siblings do not add up, only nesting does. A rejection skips this line, but it also ends
        // the parse.
        --depth_;
        return obj;
    }

    // Reads the value of member i and appends it, so members must be read in metadata order.
    // Primitives lie in the blob without a kind byte; strings, arrays and objects start with one,
    // which also tells null and references apart.
    void MemberValue(RecordObject& obj, const ClassMeta& meta, size_t i) {
        RecordType t = meta.types[i];
        const std::string& name = meta.members[i];
        switch (t) {
        case RecordType::Bool: obj.Add(name, t, U8() != 0); return;
        case RecordType::Byte: obj.Add(name, t, U8()); return;
        case RecordType::Int32: obj.Add(name, t, I32()); return;
        case RecordType::Int64: obj.Add(name, t, I64()); return;
        case RecordType::Float: obj.Add(name, t, F32()); return;
        case RecordType::Double: obj.Add(name, t, F64()); return;
        case RecordType::DateTime: {
            // The 64-bit value is decoded by DateTime, and a result without a date rejects the
            // whole blob.
            auto d = DateTime::FromBinary(I64());
            if (!d) throw Reject("date out of range");
            obj.Add(name, t, *d);
            return;
        }
        default: break;
        }
        uint8_t kind = U8();
        if (kind == RF::ObjectNull) {
            obj.Add(name, t, std::monostate{}, meta.classNames[i]);
        } else if (kind == RF::MemberReference) {
            int32_t ref = I32();
            // An object is therefore held only by the member it is nested in, so shared pointers
            // cannot form a cycle.
            if (t == RecordType::Object) throw Reject("objects are nested, not referenced");
            // The placeholder keeps the member's position; the index saved next is that of this
            // newly added entry.
            obj.Add(name, t, std::monostate{}, meta.classNames[i]);
            pending_.push_back({&obj, obj.Members().size() - 1, ref});
        } else if (kind == RF::BinaryObjectString && t == RecordType::String) {
            int32_t id = I32();
            NewId(id);
            std::string s = Str();
            // A copy is kept by id so that other members can refer to the same string.
            values_[id] = {t, s};
            obj.Add(name, t, std::move(s));
        } else if (kind == RF::ArraySinglePrimitive && t != RecordType::String && t != RecordType::Object) {
            obj.Add(name, t, ArrayRecord(&t));
        } else if ((kind == RF::ClassWithMembersAndTypes || kind == RF::ClassWithId) && t == RecordType::Object) {
            // The declared class name goes along so that ClassRecord can reject a nested object of
            // another class.
            obj.Add(name, t, std::shared_ptr<const RecordObject>(ClassRecord(kind, &meta.classNames[i])),
                    meta.classNames[i]);
        } else {
            throw Reject("record kind " + std::to_string(kind) + " where " + name + " was expected");
        }
    }

    // Reads n elements of `size` bytes each. Dividing the bytes left avoids overflow in n * size:
    // with 10 bytes left and 4-byte elements, 2 fit and 3 are rejected.
    template <class T, class F>
    std::vector<T> Elements(size_t n, size_t size, F read) {
        // Checked against what is left before anything is allocated.
        if (n > (data_.size() - at_) / size) throw Reject("array longer than the blob");
        std::vector<T> v;
        v.reserve(n);
        for (size_t i = 0; i < n; ++i) v.push_back(read());
        return v;
    }

    // Reads id, element count, element type and elements, in that order. `expected` is the
    // declared type for an array inside a member and null at the top level.
    RecordValue ArrayRecord(const RecordType* expected) {
        int32_t id = I32();
        NewId(id);
        size_t n = Count(I32(), limits_.maxArray, "array element");
        RecordType t = MemberType(RF::PrimitiveArray, U8());
        if (expected && *expected != t) throw Reject("array of another type");
        RecordValue v;
        switch (t) {
        case RecordType::BoolArray: v = Elements<bool>(n, 1, [&] { return U8() != 0; }); break;
        case RecordType::ByteArray: v = Elements<uint8_t>(n, 1, [&] { return U8(); }); break;
        case RecordType::Int32Array: v = Elements<int32_t>(n, 4, [&] { return I32(); }); break;
        // Only FloatArray gets here, because MemberType yields four array types and the other
        // three have cases.
        default: v = Elements<float>(n, 4, [&] { return F32(); }); break;
        }
        // Arrays read inside a member are stored as well, so a later member may refer to them.
        values_[id] = {t, v};
        return v;
    }

    // Replaces a placeholder with the value stored under its id. Class objects are not in values_,
    // so a reference to one is rejected as missing.
    void Resolve(const Pending& p) {
        auto it = values_.find(p.id);
        if (it == values_.end()) throw Reject("reference to missing object " + std::to_string(p.id));
        RecordMember& m = p.owner->MemberAt(p.member);
        if (it->second.first != m.type) throw Reject("reference to an object of another type");
        // One array referenced from many members must not multiply into gigabytes.
        resolvedBytes_ += std::visit([](auto& v) -> size_t {
            using V = std::decay_t<decltype(v)>;
            // Approximate payload size plus 1, so that empty values count too. An array of 1000
            // int32 adds 4001 for each reference to it.
            if constexpr (std::is_same_v<V, std::string> || std::is_same_v<V, std::vector<uint8_t>> ||
                          std::is_same_v<V, std::vector<bool>>) return v.size() + 1;
            else if constexpr (std::is_same_v<V, std::vector<int32_t>> || std::is_same_v<V, std::vector<float>>)
                return v.size() * 4 + 1;
            else return 1;
        }, it->second.second);
        // Tested before the copy below, against twice the allowed blob size rather than the size
        // of this blob.
        if (resolvedBytes_ > 2 * limits_.maxBlob) throw Reject("references expand beyond the size cap");
        // Copied, not moved, because another pending member may refer to the same id.
        m.value = it->second.second;
    }
};

} // namespace

std::shared_ptr<const RecordObject> RecordReader::Read(std::span<const uint8_t> blob, const RecordSchema& schema,
                                                       std::string* error) {
    return Read(blob, schema, Limits{}, error);
}

// On rejection or lack of memory the result is null and `error`, if given, holds the reason; on
// success `error` is left untouched. Other exceptions pass through to the caller. The returned
// tree owns copies of its data, so the blob need not outlive the call.
std::shared_ptr<const RecordObject> RecordReader::Read(std::span<const uint8_t> blob, const RecordSchema& schema,
                                                       const Limits& limits, std::string* error) {
    try {
        Parser parser(blob, schema, limits);
        return parser.Run();
    } catch (const Reject& r) {
        if (error) *error = r.what();
    } catch (const std::bad_alloc&) {
        if (error) *error = "out of memory";
    }
    return nullptr;
}

} // namespace Engine
