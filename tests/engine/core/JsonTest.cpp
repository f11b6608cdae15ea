// Outside JSON goes through one parser entry that refuses documents nested too deep to parse safely.
#include "engine/core/Json.h"

#include "engine/core/Log.h"
#include "engine/serialization/JsonRecord.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// A depth of 3 gives "[[[]]]".
std::string Nested(size_t depth, char open = '[', char close = ']') {
    return std::string(depth, open) + std::string(depth, close);
}

struct Tiny {
    int a = 1;
    void ToJson(JsonWriter& w) const { w.Put("a", a); }
    void FromJson(const JsonReader& r) { r.Get("a", a); }
};
} // namespace

TEST(Json, DepthCountsBracketsOutsideStringsOnly) {
    // Depth is the deepest nesting reached, not the number of brackets. In the fourth row the
    // brackets inside strings don't count, even behind an escaped quote, which leaves the outer
    // array and the {} for 2. In the last row closing brackets with nothing open don't take the
    // depth below 0, so the final one gives 1.
    struct Case { const char* text; size_t depth; } cases[] = {
        {"1", 0},
        {"[]", 1},
        {R"({"a":[{"b":[]}]})", 4},
        {R"(["[[[[", "\"[[", {}])", 2},
        {"]]]][", 1},
    };
    for (auto& c : cases) EXPECT_EQ(JsonDepth(c.text), c.depth) << c.text;
}

TEST(Json, DocumentsDeeperThanTheLimitAreRefusedWithALogLine) {
    EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth)).has_value()) << "the limit itself still parses";

    LogCapture log;
    std::string error;
    EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth + 1), &error, "test").has_value());
    EXPECT_NE(error.find("deeper"), std::string::npos);
    EXPECT_TRUE(log.Contains("JSON refused (test)"));

    // The document that used to end the process inside the parser.
    EXPECT_FALSE(ParseJson(Nested(100000)).has_value());
    // Braces count towards the limit just as square brackets do.
    EXPECT_FALSE(ParseJson("{\"a\":" + Nested(100000, '{', '}')).has_value());

    // Although "a" could be read, the refusal covers the whole text: the error is set and no
    // half-filled record comes back.
    auto record = JsonRecord::FromText<Tiny>("{\"a\":2,\"b\":" + Nested(100000) + "}", "Tiny");
    EXPECT_TRUE(record.error);
    EXPECT_FALSE(record.record);
}
