#include "engine/serialization/RecordReader.h"
#include "engine/serialization/RecordWriter.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Engine;

namespace {
std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
std::vector<uint8_t> I32(int32_t v) {
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(uint32_t(v) >> 24)};
}
std::vector<uint8_t> Str(const std::string& s) {
    std::vector<uint8_t> out{uint8_t(s.size())};
    out.insert(out.end(), s.begin(), s.end());
    return out;
}
const std::vector<uint8_t> kHeader = Concat({{0x00}, I32(1), I32(-1), I32(1), I32(0), {0x0C}, I32(2), Str("Roadvex")});

RecordSchema SampleSchema() {
    RecordSchema s;
    s.Class("T", {{"a", RecordType::Int32}, {"s", RecordType::String}, {"b", RecordType::ByteArray}});
    s.Class("Color", {{"r", RecordType::Float}});
    s.Class("All", {});
    return s;
}

std::vector<uint8_t> SmallBlob() {
    RecordObject t("T");
    t.AddInt32("a", 5);
    t.AddString("s", std::string("hi"));
    t.AddBytes("b", std::vector<uint8_t>{1, 2});
    return RecordWriter::Write(t);
}
} // namespace

TEST(RecordFormat, WritesTheExactObjectGraphLayout) {
    auto expected = Concat({kHeader,
                            {0x05}, I32(1), Str("T"), I32(3), Str("a"), Str("s"), Str("b"),
                            {0x00, 0x01, 0x07}, {0x08, 0x02}, I32(2),
                            I32(5), {0x06}, I32(3), Str("hi"), {0x09}, I32(4),
                            {0x0F}, I32(4), I32(2), {0x02, 0x01, 0x02},
                            {0x0B}});
    EXPECT_EQ(SmallBlob(), expected);
    auto back = RecordReader::Read(expected, SampleSchema());
    ASSERT_TRUE(back);
    EXPECT_EQ(std::get<int32_t>(back->Find("a")->value), 5);
    EXPECT_EQ(std::get<std::string>(back->Find("s")->value), "hi");
    EXPECT_EQ(std::get<std::vector<uint8_t>>(back->Find("b")->value), (std::vector<uint8_t>{1, 2}));
}

TEST(RecordFormat, RoundTripsEveryMemberTypeNullsAndNestedObjects) {
    auto red = std::make_shared<RecordObject>("Color");
    red->AddFloat("r", 1.0f);
    auto blue = std::make_shared<RecordObject>("Color");
    blue->AddFloat("r", 0.0f);
    RecordObject all("All");
    all.AddBool("bo", true);
    all.AddByte("by", 200);
    all.AddInt32("i", -123456);
    all.AddInt64("l", -(int64_t(1) << 40));
    all.AddFloat("f", 0.5f);
    all.AddDouble("d", 1e300);
    all.AddDateTime("t", *DateTime::FromParts(2025, 3, 4, 5, 6, 7, DateTimeKind::Local));
    all.AddDateTime("zero", DateTime::Zero());
    all.AddString("s", std::string("Ünïcode"));
    all.AddString("none", std::nullopt);
    all.AddBools("bools", std::vector<bool>{true, false, true});
    all.AddBytes("bytes", std::nullopt);
    all.AddInt32s("ints", std::vector<int32_t>{});
    all.AddFloats("floats", std::vector<float>{1.5f, -2.0f});
    all.AddObject("c1", "Color", red);
    all.AddObject("c2", "Color", blue);  // same class again: written with a metadata reference
    all.AddObject("c3", "Color", nullptr);
    auto blob = RecordWriter::Write(all);
    std::string err;
    auto back = RecordReader::Read(blob, SampleSchema(), &err);
    ASSERT_TRUE(back) << err;
    ASSERT_EQ(back->Members().size(), all.Members().size());
    for (size_t i = 0; i < all.Members().size(); ++i) {
        auto& a = all.Members()[i];
        auto& b = back->Members()[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.type, b.type) << a.name;
        if (a.type == RecordType::Object) {
            auto* ao = std::get_if<std::shared_ptr<const RecordObject>>(&a.value);
            auto* bo = std::get_if<std::shared_ptr<const RecordObject>>(&b.value);
            ASSERT_EQ(bool(ao), bool(bo)) << a.name;
            if (ao) EXPECT_EQ(std::get<float>((*ao)->Find("r")->value), std::get<float>((*bo)->Find("r")->value));
        } else {
            EXPECT_EQ(a.value, b.value) << a.name;
        }
    }
    EXPECT_EQ(RecordWriter::Write(*back), blob) << "a read record writes the same bytes";
}

TEST(RecordFormat, RejectsEveryCutOfAValidBlob) {
    auto blob = SmallBlob();
    for (size_t n = 0; n < blob.size(); ++n) {
        std::string err;
        EXPECT_FALSE(RecordReader::Read(std::span(blob).first(n), SampleSchema(), &err)) << "cut at " << n;
        EXPECT_FALSE(err.empty());
    }
}

TEST(RecordFormat, RejectsWhatOurRecordsNeverHold) {
    auto patched = [](size_t at, std::vector<uint8_t> bytes) {
        auto b = SmallBlob();
        std::copy(bytes.begin(), bytes.end(), b.begin() + long(at));
        return b;
    };
    // Offsets from the class record: +6 class name, +7 member count, +19 member types, +20 primitive
    // of "a", +31 string id, +35 string length, +39 reference, +48 array length.
    const size_t cls = kHeader.size();
    struct Case { const char* name; std::vector<uint8_t> blob; const char* reason; } cases[] = {
        {"unknown class", patched(cls + 6, {'X'}), "unknown class"},
        {"foreign library", patched(23, {'X'}), "foreign library"},
        {"unknown record kind", patched(cls, {0x16}), "unknown record kind"},
        {"member type differs from the schema", patched(cls + 20, {0x09}), "another type"},
        {"object array member", patched(cls + 19, {0x05}), "unsupported member type"},
        {"decimal primitive", patched(cls + 20, {0x05}), "unsupported member type"},
        {"dangling reference", patched(cls + 39, {0x63}), "missing object"},
        {"huge array length", patched(cls + 48, {0xFF, 0xFF, 0xFF, 0x7F}), "array"},
        {"huge string length", patched(cls + 35, {0xFF, 0xFF, 0xFF, 0x7F}), "string"},
        {"huge member count", patched(cls + 7, {0xFF, 0xFF, 0xFF, 0x7F}), "member count"},
        {"bytes after the end", Concat({SmallBlob(), {0x00}}), "after the message end"},
        {"wrong version", patched(9, {0x02}), "version"},
        {"repeated object id", patched(cls + 31, {0x01}), "repeated"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_FALSE(RecordReader::Read(c.blob, SampleSchema(), &err)) << c.name;
        EXPECT_NE(err.find(c.reason), std::string::npos) << c.name << ": " << err;
    }
}

TEST(RecordFormat, CapsSizesBeforeAllocating) {
    RecordReader::Limits tight;
    tight.maxBlob = 40;
    std::string err;
    EXPECT_FALSE(RecordReader::Read(SmallBlob(), SampleSchema(), tight, &err));
    EXPECT_NE(err.find("larger"), std::string::npos);

    RecordObject big("T");
    big.AddString("s", std::string(70000, 'x'));
    EXPECT_FALSE(RecordReader::Read(RecordWriter::Write(big), SampleSchema(), &err));
    EXPECT_NE(err.find("longer"), std::string::npos);
}
