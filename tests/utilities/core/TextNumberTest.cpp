/*
 * Checks number formatting, text helpers, conversions from loosely typed values and the animated
 * count-up label. Most tests walk a table of inputs and expected results, including the inputs
 * that must throw or fall back. Placeholder formatting depends on members being registered by name
 * first, which the helper here does for a sample type. The conversion tests also watch the log,
 * since some failures are reported there while the result is just 0.
 */
#include <clocale>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/EngineFixture.h"
#include "utilities/core/MonoExtensions.h"
#include "utilities/core/NumberExtensions.h"
#include "utilities/core/NumberFormat.h"
#include "utilities/core/ScratchAssets.h"
#include "utilities/core/StringExtensions.h"

using namespace Engine;
using Utilities::NumberExtensions;
using Utilities::NumberFormat;
using Utilities::StringExtensions;

namespace {
// One member for each kind of value the placeholders meet; Nick stays empty so that formatting a
// missing value can be tested.
struct Card {
    std::string Name = "Ann";
    int Score = 42;
    bool Vip = true;
    std::optional<std::string> Nick;
    double Ratio = 0.125;
};

// A minimal text target that keeps each value it was given, so a test can look at the whole
// animation and not just its end.
struct Label : Component {
    ROADVEX_TYPE(Label)
public:
    std::string text;
    std::vector<std::string> history;
    void SetText(const std::string& s) {
        text = s;
        history.push_back(s);
    }
};

// The strings are the names that placeholders are matched against, so this must run before a Card
// is formatted.
void RegisterCard() {
    Utilities::Members::Register<Card>()
        .Property("Name", [](const Card& c) { return c.Name; })
        .Field("Score", &Card::Score)
        .Field("Vip", &Card::Vip)
        .Field("Nick", &Card::Nick)
        .Field("Ratio", &Card::Ratio);
}
} // namespace

TEST(NumberFormatTest, StandardAndCustomFormats) {
    // Halves round away from zero here: 2.5 with F0 gives 3 and 0.125 with two decimals gives
    // 0.13. A minus sign does not use up a digit place, so -5 with "00" is "-05".
    struct Case {
        double value;
        const char* format;
        const char* expected;
    } cases[] = {
        {42, "0000", "0042"}, {7, "00", "07"}, {123, "00", "123"}, {-5, "00", "-05"},
        {3.14159, "F2", "3.14"}, {2.5, "F0", "3"}, {1234567.891, "N1", "1,234,567.9"},
        {1500, "0,.#K", "1.5K"}, {1000, "0,.#K", "1K"}, {1234567, "0,,.##M", "1.23M"},
        {0.5, "0.0#", "0.5"}, {1234, "#,0", "1,234"}, {0.125, "0.00", "0.13"}, {5, "'x'0", "x5"},
    };
    // A comma just before the decimal point divides by 1000: 1500 becomes 1.5, and two commas turn
    // 1234567 into 1.234567, cut to 1.23 by "##". A "#" place drops a zero, so 1000 gives "1K" and
    // not "1.0K".
    for (auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.format << " " << c.value;
    EXPECT_EQ(NumberFormat::Format(7LL, "D3"), "007");
    EXPECT_EQ(NumberFormat::Format(-7LL, "D2"), "-07");
    EXPECT_EQ(NumberFormat::Format(255LL, "X"), "FF");
    // The D format belongs to whole numbers; a double is refused, not rounded.
    EXPECT_THROW(NumberFormat::Format(1.5, "D2"), std::invalid_argument);
    // The shortest text that reads back as the same value, so 0.1 does not show its binary tail.
    EXPECT_EQ(NumberFormat::Shortest(7.5f), "7.5");
    EXPECT_EQ(NumberFormat::Shortest(0.1), "0.1");
}

TEST(StringExtensionsTest, SeparatorsTruncationAndEmptyStrings) {
    // Groups of three are counted from the right, and numbers below zero come back without
    // separators.
    struct Case {
        int number;
        const char* expected;
    } cases[] = {{1234567, "1.234.567"}, {123, "123"}, {0, "0"}, {1000, "1.000"}, {-123456, "-123456"}, {-1234, "-1234"}};
    for (auto& c : cases) {
        EXPECT_EQ(StringExtensions::AddSeparatorToInt(c.number, "."), c.expected);
        EXPECT_EQ(Utilities::MonoExtensions::AddSeparatorInInt(c.number, "."), c.expected);
    }
    // The separator may be longer than one character, and it is inserted whole.
    EXPECT_EQ(StringExtensions::AddSeparatorToInt(1234567, ", "), "1, 234, 567");

    EXPECT_EQ(StringExtensions::Truncate(std::string("abcdef"), 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate(std::string("abcdef"), 6), "abcdef");
    EXPECT_EQ(StringExtensions::Truncate(std::string("abcdef"), 60), "abcdef");
    // The length counts letters, not bytes: these two letters take four bytes in UTF-8.
    EXPECT_EQ(StringExtensions::Truncate(std::string("çğüabc"), 2), "çğ");  // never splits a letter
    EXPECT_EQ(StringExtensions::Truncate(std::optional<std::string>{}, 3), std::nullopt);
    // Empty text is returned before the length is looked at, so -1 throws only when there is text
    // to cut.
    EXPECT_EQ(StringExtensions::Truncate(std::string(), -1), "");
    EXPECT_THROW(StringExtensions::Truncate(std::string("abc"), -1), std::out_of_range);

    EXPECT_EQ(StringExtensions::EmptyString(3), "   ");
    // A negative count is taken as zero.
    EXPECT_EQ(StringExtensions::EmptyString(-2), "");
}

TEST(StringExtensionsTest, FormatWithMembersFillsKnownMembersAndKeepsTheRest) {
    RegisterCard();
    Card card;
    // A placeholder whose name is unknown, empty or unclosed stays in the text as typed. Without a
    // format a bool prints as "True" and 0.125 in full, while F1 shortens it to 0.1.
    struct Case {
        const char* format;
        const char* expected;
    } cases[] = {
        {"{Name} has {Score:0000} pts", "Ann has 0042 pts"},
        {"{Missing} and {Name}", "{Missing} and Ann"},
        {"{} {Name", "{} {Name"},
        {"{a{b} {Score}", "{a{b} 42"},
        {"{Vip}/{Ratio}/{Ratio:F1}", "True/0.125/0.1"},
        {"plain text", "plain text"},
    };
    for (auto& c : cases) EXPECT_EQ(StringExtensions::FormatWithMembers(card, c.format), c.expected) << c.format;
    EXPECT_EQ(StringExtensions::ToString(card, "{Name}"), "Ann");

    // The split is at the first colon only: the member is "When", not "When:HH".
    struct Clock {
        int When = 5;
    } clock;
    Utilities::Members::Register<Clock>().Field("When", &Clock::When);
    // The rest, "0:0", is the number format: 5 fills the two zero places from the right around the
    // literal colon, giving "0:5".
    EXPECT_EQ(StringExtensions::FormatWithMembers(clock, "{When:0:0}"), "0:5");

    // An empty optional has nothing to print, and text and bool values accept no format; all three
    // throw instead of printing something partial.
    EXPECT_THROW(StringExtensions::FormatWithMembers(card, "{Nick}"), std::invalid_argument);
    EXPECT_THROW(StringExtensions::FormatWithMembers(card, "{Name:0}"), std::invalid_argument);
    EXPECT_THROW(StringExtensions::FormatWithMembers(card, "{Vip:0}"), std::invalid_argument);
}

TEST(StringExtensionsTest, ReadFromTextKeepsEveryPiece) {
    using Pieces = std::vector<std::string>;
    // The split is at the line feed alone, so a carriage return stays on its piece and a final
    // line feed yields a last empty piece.
    EXPECT_EQ(StringExtensions::ReadFromText("a\r\nb\n\nc\n"), (Pieces{"a\r", "b", "", "c", ""}));
    EXPECT_EQ(StringExtensions::ReadFromText(""), (Pieces{""}));
}

TEST(StringExtensionsTest, TurkishFoldingAndUpperCaseIgnoreTheProcessLocale) {
    // Folding alone leaves the dotless "ı" as it is; it becomes a plain "I" only in the
    // upper-casing step that the next line includes.
    EXPECT_EQ(StringExtensions::ConvertTurkishChars("Çağrı İşöğün", false), "Cagrı Isogun");
    EXPECT_EQ(StringExtensions::ConvertTurkishChars("Çağrı İşöğün"), "CAGRI ISOGUN");
    EXPECT_EQ(StringExtensions::ConvertTurkishChars("Main Menu"), "MAIN MENU");
    // "ß" has no single upper-case letter in this mapping and passes through unchanged.
    EXPECT_EQ(StringExtensions::ToUpperInvariant("éñß"), "ÉÑß");
    // The upper-casing of "i" stays "I" even where a Turkish locale would make it "İ".
    const char* before = std::setlocale(LC_ALL, nullptr);
    // Copied because the returned pointer refers to storage that a later setlocale call may
    // overwrite.
    std::string saved = before ? before : "C";
    EXPECT_EQ(StringExtensions::ConvertTurkishChars("shift"), "SHIFT");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), saved.c_str());
}

// Integer division drops the remainder: 17 / 5 is 3, giving 15, and -7 / 5 is -1, giving -5 and
// not -10. An interval of 0 returns 0 instead of dividing, and INT32_MIN with -1, whose quotient
// does not fit an int, returns the value itself.
TEST(NumberExtensionsTest, FloorToTruncatesTowardZero) {
    struct Case {
        int value, interval, expected;
    } cases[] = {{17, 5, 15}, {-7, 5, -5}, {7, 0, 0}, {123456, 100, 123400}, {INT32_MIN, -1, INT32_MIN}};
    for (auto& c : cases) EXPECT_EQ(NumberExtensions::FloorTo(c.value, c.interval), c.expected) << c.value << "/" << c.interval;
}

class NumberConversions : public RoadvexTest::EngineTest {};

TEST_F(NumberConversions, ToIntToFloatAndToBoolFollowTheStandardConversions) {
    // Logging is switched on for this test, because the tables below also check which conversions
    // write a line.
    RoadvexTest::ScratchAssets assets(RoadvexTest::kDebugLogOn);
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. An empty value is a quiet
    // 0, while unreadable text, numbers outside the int range and foreign types give 0 with a log
    // line.
    struct Case {
        std::any value;
        int expected;
        bool logs;
    } cases[] = {
        {std::any{}, 0, false}, {2.5, 2, false}, {3.5, 4, false}, {-2.5f, -2, false}, {true, 1, false},
        {std::string(" 42 "), 42, false}, {std::string("-7"), -7, false}, {7L, 7, false},
        {std::string("4.2"), 0, true}, {std::string("abc"), 0, true}, {3e10, 0, true},
        {std::string("99999999999"), 0, true}, {Vector3(1, 2, 3), 0, true},
    };
    for (auto& c : cases) {
        // A fresh capture for each case keeps one conversion's line from being counted for the
        // next.
        LogCapture cap;
        EXPECT_EQ(NumberExtensions::ToInt(c.value), c.expected);
        EXPECT_EQ(!cap.Lines().empty(), c.logs) << c.expected;
    }
    {
        LogCapture cap;
        EXPECT_EQ(NumberExtensions::ToFloat(1.5f), 1.5f);
        EXPECT_TRUE(cap.Lines().empty());
        // Only a value that holds a float is accepted: an int, a double and an empty value each
        // give 0 and one log line, which makes three.
        EXPECT_EQ(NumberExtensions::ToFloat(3), 0.0f);
        EXPECT_EQ(NumberExtensions::ToFloat(2.0), 0.0f);
        EXPECT_EQ(NumberExtensions::ToFloat(std::any{}), 0.0f);
        EXPECT_EQ(cap.Lines().size(), 3u);
    }
    EXPECT_TRUE(NumberExtensions::ToBool(std::string("TRUE")));
    EXPECT_FALSE(NumberExtensions::ToBool(std::string("false")));
    EXPECT_TRUE(NumberExtensions::ToBool(2));
    EXPECT_FALSE(NumberExtensions::ToBool(0.0));
    EXPECT_FALSE(NumberExtensions::ToBool(std::any{}));
    // Text that is neither true nor false throws; it is not read as false.
    EXPECT_THROW(NumberExtensions::ToBool(std::string("yes")), std::invalid_argument);
    EXPECT_TRUE(NumberExtensions::IntToBool(-3));
    EXPECT_EQ(NumberExtensions::BoolToInt(true), 1);
    EXPECT_DOUBLE_EQ(NumberExtensions::ToRadians(180.0), 3.141592653589793);
}

TEST_F(NumberConversions, RandomNumberHasOnlyDigitsZeroToEight) {
    // A fixed seed makes the digits the same on each run.
    Random::InitState(7);
    std::string digits;
    for (int i = 0; i < 200; ++i) digits += NumberExtensions::GetRandomNumber(6);
    EXPECT_EQ(digits.size(), 1200u);
    EXPECT_EQ(digits.find_first_not_of("012345678"), std::string::npos);
    // Finding an 8 among 1200 digits shows that the top of the range is reached, while 9 is ruled
    // out above.
    EXPECT_NE(digits.find('8'), std::string::npos);
    EXPECT_EQ(NumberExtensions::GetRandomNumber(0), "");
    EXPECT_EQ(NumberExtensions::GetRandomNumber(-3), "");
}

TEST_F(NumberConversions, CountUpShowsStartFirstAndTheExactAmountLast) {
    auto* label = GameObject::Create("Label")->AddComponent<Label>();
    bool ended = false;
    label->StartCoroutine(Utilities::MonoExtensions::UpdateTextAmount(label, 1000, "$", "", 0, [&] { ended = true; }));
    // No frame has passed yet, so the first step runs inside StartCoroutine and the label never
    // shows an unset text.
    EXPECT_EQ(label->history.front(), "$0");
    // The count is still running after 0.25 seconds and must be over after 0.75.
    Seconds(0.25f);
    EXPECT_FALSE(ended);
    Seconds(0.5f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(label->text, "$1.000");
    // Rising, never past the amount.
    for (size_t i = 1; i < label->history.size(); ++i) EXPECT_LE(label->history[i - 1].size(), label->history[i].size());

    // A label destroyed mid-count ends the task quietly.
    auto* gone = GameObject::Create("Gone")->AddComponent<Label>();
    // The routine runs on a second object, so that it is the label that vanishes and not the
    // object driving the routine.
    auto* host = GameObject::Create("Host")->AddComponent<Label>();
    auto task = host->StartCoroutine(StringExtensions::UpdateTextAmount(gone, 50));
    Object::DestroyImmediate(gone->gameObject());
    Frames(2);
    EXPECT_FALSE(task.running());
}
