#include "engine/serialization/JsonRecord.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
struct Inner {
    float volume = 0.5f;
    void ToJson(JsonWriter& w) const { w.Put("volume", volume); }
    void FromJson(const JsonReader& r) { r.Get("volume", volume); }
};

struct Sample {
    std::string name = "Player";
    int32_t level = 1;
    uint8_t car = 0;
    bool flag = true;
    Inner inner;
    std::vector<std::string> list;
    std::optional<std::vector<uint8_t>> blob;
    std::map<int32_t, std::optional<std::vector<uint8_t>>> blobs;
    DateTime when;
    std::optional<DateTime> last;

    void ToJson(JsonWriter& w) const {
        w.Put("name", name); w.Put("level", level); w.Put("car", car); w.Put("flag", flag); w.Put("inner", inner);
        w.Put("list", list); w.Put("blob", blob); w.Put("blobs", blobs); w.Put("when", when); w.Put("last", last);
    }
    void FromJson(const JsonReader& r) {
        r.Get("name", name); r.Get("level", level); r.Get("car", car); r.Get("flag", flag); r.Get("inner", inner);
        r.Get("list", list); r.Get("blob", blob); r.Get("blobs", blobs); r.Get("when", when); r.Get("last", last);
    }
};
} // namespace

TEST(JsonRecord, RoundTripsEveryMemberKind) {
    Sample s;
    s.name = "Ayşe";
    s.level = -7;
    s.car = 254;
    s.flag = false;
    s.inner.volume = 0.125f;
    s.list = {"startup", "FirstRun"};
    s.blob = std::vector<uint8_t>{0, 1, 255};
    s.blobs[3] = std::vector<uint8_t>{9};
    s.blobs[-1] = std::nullopt;
    s.when = *DateTime::FromParts(2026, 1, 2, 3, 4, 5, DateTimeKind::Local);
    s.last = DateTime::Zero();
    std::string text = JsonRecord::ToText(s);
    EXPECT_NE(text.find("\"blob\":\"AAH/\""), std::string::npos) << text;
    auto back = JsonRecord::FromText<Sample>(text, "Sample");
    ASSERT_TRUE(back.record);
    EXPECT_EQ(back.record->name, s.name);
    EXPECT_EQ(back.record->level, -7);
    EXPECT_EQ(back.record->car, 254);
    EXPECT_FALSE(back.record->flag);
    EXPECT_FLOAT_EQ(back.record->inner.volume, 0.125f);
    EXPECT_EQ(back.record->list, s.list);
    EXPECT_EQ(back.record->blob, s.blob);
    EXPECT_EQ(back.record->blobs, s.blobs);
    EXPECT_EQ(back.record->when, s.when);
    EXPECT_EQ(back.record->last, s.last);
}

TEST(JsonRecord, ReadingIsTolerant) {
    LogCapture log;
    auto r = JsonRecord::FromText<Sample>(
        R"({"level":"high","car":300,"flag":1,"inner":null,"list":["a",2],"blob":"not base64!",
            "when":"yesterday","unknown":{"x":1},"name":"kept"})",
        "Sample");
    ASSERT_TRUE(r.record);
    Sample d;
    EXPECT_EQ(r.record->name, "kept");
    EXPECT_EQ(r.record->level, d.level);
    EXPECT_EQ(r.record->car, d.car) << "out of range for a byte";
    EXPECT_EQ(r.record->flag, d.flag);
    EXPECT_FLOAT_EQ(r.record->inner.volume, d.inner.volume);
    EXPECT_TRUE(r.record->list.empty()) << "one bad element keeps the whole default";
    EXPECT_FALSE(r.record->blob);
    EXPECT_EQ(r.record->when, d.when);
    for (const char* key : {"'level'", "'car'", "'flag'", "'list'", "'blob'", "'when'"})
        EXPECT_TRUE(log.Contains(key)) << key;
    EXPECT_FALSE(log.Contains("'inner'")) << "null is no record, not an error";
    EXPECT_FALSE(log.Contains("'unknown'"));
}

TEST(JsonRecord, AnOrderedObjectReadsLikeAPlainOne) {
    Sample s;
    s.name = "Ayşe";
    s.level = -7;
    s.inner.volume = 0.125f;
    s.list = {"a", "b"};
    s.blobs[3] = std::vector<uint8_t>{9};
    s.last = DateTime::Zero();
    std::string text = JsonRecord::ToText(s);
    auto plain = nlohmann::json::parse(text);
    auto ordered = nlohmann::ordered_json::parse(text);
    Sample fromPlain, fromOrdered;
    fromPlain.FromJson(JsonReader(plain, "Sample"));
    fromOrdered.FromJson(JsonReader(ordered, "Sample"));
    EXPECT_EQ(JsonRecord::ToText(fromOrdered), JsonRecord::ToText(fromPlain));
    EXPECT_EQ(fromOrdered.inner.volume, 0.125f);
    EXPECT_EQ(fromOrdered.blobs, s.blobs);

    LogCapture log;
    auto bad = nlohmann::ordered_json::parse(R"({"level":"high","list":["a",2],"name":"kept"})");
    Sample tolerant;
    tolerant.FromJson(JsonReader(bad, "Sample"));
    EXPECT_EQ(tolerant.name, "kept");
    EXPECT_EQ(tolerant.level, Sample{}.level);
    EXPECT_TRUE(log.Contains("'level'"));
    EXPECT_TRUE(log.Contains("'list'"));
}

TEST(JsonRecord, NullEmptyAndBrokenText) {
    struct Case { const char* text; bool record; bool error; } cases[] = {
        {"null", false, false}, {"", false, false}, {"  \n", false, false}, {"{}", true, false},
        {"{\"name\":", false, true}, {"[1,2]", false, true}, {"42", false, true}, {"SaveData", false, true},
    };
    for (auto& c : cases) {
        auto r = JsonRecord::FromText<Sample>(c.text, "Sample");
        EXPECT_EQ(bool(r.record), c.record) << c.text;
        EXPECT_EQ(r.error, c.error) << c.text;
    }
}
