/*
 * Exercises small maths, array, money and general helpers with literal inputs, and a few
 * components and coroutine waits inside a running engine. Pure helpers are called from free tests,
 * while those that need objects, frames or a clock use the SceneHelpers fixture. There the order
 * matters: set the time scale, step the engine, then look, because deltas, waits and destruction
 * take effect as it steps.
 */
#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/ArrayEx.h"
#include "game/core/CoroutineUtils.h"
#include "game/core/GenericExtensions.h"
#include "game/core/MoneyExtensions.h"
#include "game/core/MyMathf.h"
#include "game/core/MyVector3.h"
#include "game/core/NormalizeValue.h"
#include "game/core/NormalizedAngle.h"
#include "support/EngineFixture.h"

using namespace Engine;
using namespace Game;

TEST(MathsHelpers, RangeMappings) {
    struct Case {
        float input, expected;
    } straight[] = {{150, 10}, {-5, 0}, {25, 2.5f}, {100, 10}};
    // The output range comes first, then the input range. 25 is a quarter of 0..100 and gives 2.5
    // of 0..10; 150 and -5 stop at the ends instead of extrapolating.
    for (auto& c : straight) EXPECT_FLOAT_EQ(MyMathf::Normalize(0, 10, 0, 100, c.input), c.expected) << c.input;
    Case rest[] = {{50, 0}, {125, 0.5f}, {25, -0.5f}, {300, 1}, {-10, -1}};
    // This form takes middle, low and high, and scales each side of the middle separately: 125 is
    // half way from 50 up to 200 and gives 0.5, while 25 is half way from 50 down to 0 and gives
    // -0.5.
    for (auto& c : rest) EXPECT_FLOAT_EQ(MyMathf::Normalize(0, -1, 1, 50, 0, 200, c.input), c.expected) << c.input;
}

TEST(MathsHelpers, AnglesWrapClampAndMeasure) {
    EXPECT_FLOAT_EQ(MyMathf::ClampAngle(400, -30, 30), 30);
    // A turn is added or removed past 360 either way, before the clamp. -350 has not passed -360,
    // so it clamps to -30 although it points the same way as 10; -370 becomes -10.
    EXPECT_FLOAT_EQ(MyMathf::ClampAngle(-350, -30, 30), -30);
    EXPECT_FLOAT_EQ(MyMathf::ClampAngle(-370, -30, 30), -10);
    struct Delta {
        float prev, cur, expected;
    } deltas[] = {{350, 10, 20}, {10, 350, -20}, {0, 600, 240}, {0, 180, 180}};
    // A single turn is taken off the difference: 600 becomes 240, not -120, and 10 - 350 = -340
    // becomes 20.
    for (auto& d : deltas) EXPECT_FLOAT_EQ(MyMathf::DeltaAngle(d.prev, d.cur), d.expected);

    EXPECT_NEAR(MyMathf::Angle180({0, 0}, {0, -1}), -90, 1e-4);
    EXPECT_NEAR(MyMathf::Angle360({0, 0}, {0, -1}), 270, 1e-4);
    EXPECT_NEAR(MyMathf::Angle180({0, 0}, {-1, 0}), 180, 1e-4);
    EXPECT_NEAR(MyMathf::Angle360({1, 1}, {2, 2}), 45, 1e-4);
    EXPECT_EQ(MyMathf::Angle180({3, 3}, {3, 3}), 0);
    EXPECT_EQ(MyMathf::Angle360({3, 3}, {3, 3}), 0);

    Vector3 mid = MyVector3::LerpAngle({0, 350, 0}, {0, 10, 0}, 0.5f);
    EXPECT_FLOAT_EQ(mid.y, 360);
    EXPECT_FLOAT_EQ(MyVector3::LerpAngle({10, 0, 0}, {350, 0, 0}, 2.0f).x, -10);  // t is clamped
}

// googletest requires the tests of one suite to share one fixture class, so the engine-backed
// tests get a suite name of their own.
class SceneHelpers : public RoadvexTest::EngineTest {};

TEST_F(SceneHelpers, SmoothDampAngleTurnsTheShortWayOnScaledTime) {
    Frames(1);
    Vector3 vel{0, 0, 0}, cur{0, 350, 0};
    cur = MyVector3::SmoothDampAngle(cur, {0, 10, 0}, vel, 0.1f);
    EXPECT_GT(cur.y, 350);
    EXPECT_GT(vel.y, 0);
    // vel still holds a positive speed from the first call, so the angle stays put because the
    // scaled delta is 0, not because the motion had ended.
    Time::SetTimeScale(0.0f);
    Frames(1);
    Vector3 still = MyVector3::SmoothDampAngle(cur, {0, 10, 0}, vel, 0.1f);
    EXPECT_FLOAT_EQ(still.y, cur.y);
}

TEST_F(SceneHelpers, DialAndValueMappingComponents) {
    auto* go = GameObject::Create("Needle");
    auto* dial = go->AddComponent<NormalizedAngle>();
    dial->minMax = {-90, 90};
    dial->SetNormal(2.0f);
    EXPECT_FLOAT_EQ(dial->curValue, 90);
    dial->SetNormal(0.25f);
    EXPECT_FLOAT_EQ(dial->curValue, -45);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 315, 1e-3);

    auto* map = go->AddComponent<NormalizeValue>();
    map->minIn = 0, map->maxIn = 200, map->minOut = 1, map->maxOut = 3;
    map->LerpTo(50);
    EXPECT_FLOAT_EQ(map->output, 1.5f);
}

TEST_F(SceneHelpers, UnscaledWaitFollowsRealTimeEvenWhenTimeStops) {
    auto* host = GameObject::Create("Host")->AddComponent<NormalizeValue>();
    bool done = false, instant = false;
    Time::SetTimeScale(0.0f);
    // The flag is a parameter, not a capture: the coroutine outlives the temporary lambda object,
    // so a capture would dangle once this statement ends.
    host->StartCoroutine([](bool& d) -> Routine {
        co_await CoroutineUtils::WaitForUnscaledSeconds(1.0f);
        d = true;
    }(done));
    host->StartCoroutine([](bool& d) -> Routine {
        co_await CoroutineUtils::WaitForUnscaledSeconds(0.0f);
        d = true;
    }(instant));
    // No frame has run yet. StartCoroutine runs the body up to its first suspension, and a wait of
    // 0 seconds does not suspend.
    EXPECT_TRUE(instant);
    Seconds(0.9f);
    EXPECT_FALSE(done);
    Seconds(0.2f);
    EXPECT_TRUE(done);
}

namespace {
struct Rec {
    int v = 1;
};
} // namespace

TEST(GrowableArrays, ReadsDefaultAndWritesGrowExactly) {
    ArrayEx::Array<int> ints;
    // The absent array is created with exactly index + 1 elements, the gap filled with zeros.
    // Reads out of range give the default, a write at -1 is ignored, and asking for a shorter
    // length does not shrink it.
    ArrayEx::Set(ints, 3, 7, false);
    EXPECT_EQ(*ints, (std::vector<int>{0, 0, 0, 7}));
    EXPECT_EQ(ArrayEx::Get(ints, 9), 0);
    EXPECT_EQ(ArrayEx::Get(ints, -1), 0);
    ArrayEx::Set(ints, -1, 5, false);
    EXPECT_EQ(ints->size(), 4u);
    ArrayEx::IncreseLenght(ints, 2, false);
    EXPECT_EQ(ints->size(), 4u);

    ArrayEx::Array<float> floats = std::vector<float>{1, 2, 3};
    EXPECT_EQ(ArrayEx::Get(floats, 5), 0.0f);
    EXPECT_EQ(ArrayEx::Get(ArrayEx::Array<float>{}, 0), 0.0f);
    EXPECT_EQ(ArrayEx::Get(floats, 0, true, false), 0.0f);  // setNull overwrites first
    EXPECT_EQ((*floats)[0], 0.0f);

    using R = std::shared_ptr<Rec>;
    ArrayEx::Array<R> recs = std::vector<R>{std::make_shared<Rec>(), std::make_shared<Rec>()};
    // The copy has its own vector but shares the records, so growing recs leaves plain at two
    // elements for the case without filling.
    auto plain = recs;
    ArrayEx::Set(recs, 4, std::make_shared<Rec>(), true);
    ASSERT_EQ(recs->size(), 5u);
    EXPECT_TRUE(std::all_of(recs->begin(), recs->end(), [](const R& r) { return r != nullptr; }));
    // With false as the last argument the gap at 2 and 3 stays null, which leaves something for
    // Initalize to fill further down.
    ArrayEx::Set(plain, 4, R{}, false);
    EXPECT_EQ((*plain)[2], nullptr);
    EXPECT_NE((*plain)[4], nullptr);  // an empty record is stored as a new one
    R read = ArrayEx::Get(plain, 9);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(plain->size(), 5u);  // not stored
    ArrayEx::Initalize(plain);
    EXPECT_NE((*plain)[2], nullptr);
    ArrayEx::Array<R> none;
    ArrayEx::Initalize(none);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

TEST(GrowableArrays, MergeAndFind) {
    ArrayEx::Array<char> target = std::vector<char>{'a', 'b', 'c', 'd'};
    const char* before = target->data();
    ArrayEx::MergeArray(target, ArrayEx::Array<char>(std::vector<char>{'x', 'y'}));
    EXPECT_EQ(*target, (std::vector<char>{'x', 'y', 'c', 'd'}));
    EXPECT_EQ(target->data(), before);  // same array
    ArrayEx::Array<char> small = std::vector<char>{'a'};
    ArrayEx::MergeArray(small, ArrayEx::Array<char>(std::vector<char>{'x', 'y', 'z'}));
    EXPECT_EQ(*small, (std::vector<char>{'x', 'y', 'z'}));
    ArrayEx::Array<char> absent;
    ArrayEx::MergeArray(absent, ArrayEx::Array<char>{});
    EXPECT_TRUE(absent.has_value());

    ArrayEx::Array<int> items = std::vector<int>{3, 5, 5};
    EXPECT_EQ(ArrayEx::FindIndex(items, [](int x) { return x == 5; }), 1);
    EXPECT_EQ(ArrayEx::FindIndex(items, [](int x) { return x == 9; }), -1);
    EXPECT_EQ(ArrayEx::FindIndex(ArrayEx::Array<int>{}, [](int) { return true; }), -1);
    // Calling an empty std::function throws, so the answer -1 means it is tested before use.
    EXPECT_EQ(ArrayEx::FindIndex(items, std::function<bool(int)>{}), -1);
}

TEST(Money, ShortcutAndFullForms) {
    struct Case {
        int32_t value;
        const char* expected;
    } shortcut[] = {
        {999, "999"}, {1000, "1K"}, {1500, "1.5K"}, {1550, "1.6K"}, {1450, "1.5K"}, {2250, "2.3K"}, {999999, "1000K"},
        {1000000, "1M"}, {1234567, "1.23M"}, {1500000, "1.5M"}, {2147483647, "2.147B"}, {-1500, "-1.5K"}, {-999, "-999"},
        {INT32_MIN, "-2.147B"}, {-2147483647, "-2.147B"}, {1999500000, "2B"}, {0, "0"},
    };
    // K keeps one decimal, M two and B three, with halves rounded away from zero and trailing
    // zeros dropped. The unit is chosen before rounding, so 999999 reads 1000K and not 1M.
    // INT32_MIN is listed because its negation does not fit in 32 bits.
    for (auto& c : shortcut) EXPECT_EQ(MoneyExtensions::MoneyToString(c.value, true, true, 100), c.expected) << c.value;
    // 123456 is cut down to a multiple of 100, giving 123400 and not the nearer 123500; the dot
    // separates thousands.
    EXPECT_EQ(MoneyExtensions::MoneyToString(123456, false, true, 100), "123.400");
    EXPECT_EQ(MoneyExtensions::MoneyToString(123456, false, false, 0), "123456");
    EXPECT_EQ(MoneyExtensions::MoneyToString(-123456, false, true, 0), "-123456");
}

TEST(GeneralExtensions, DayWindowNamesAndPlatform) {
    EXPECT_FALSE(GenericExtensions::IsDay(6, 0, 1));
    EXPECT_TRUE(GenericExtensions::IsDay(6, 0, 2));
    EXPECT_TRUE(GenericExtensions::IsDay(19, 59, 59));
    EXPECT_FALSE(GenericExtensions::IsDay(20, 0, 0));
    EXPECT_FALSE(GenericExtensions::IsDay(3, 0, 0));
    EXPECT_EQ(GenericExtensions::RemoveSpecialCharacters("Ünal 2-Ace_x.y"), "nal2Ace_x.y");
    EXPECT_EQ(GenericExtensions::RemoveSpecialCharacters(""), "");
    EXPECT_EQ(GenericExtensions::BuildTarget(nullptr), Build::Mobile);
    EXPECT_EQ(GenericExtensions::RunTimePlatform(nullptr), Build::Mobile);
}

TEST(GeneralExtensions, RandomElementsAreDrawnWithoutRepetition) {
    Random::InitState(3);
    std::vector<std::string> list = {"a", "b", "c"};
    GenericExtensions::GetRandomElements(list, 3);
    // The draw may come back in any order, so a sorted copy is compared. Finding all three names
    // also proves that none was drawn twice.
    auto sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"a", "b", "c"}));
    GenericExtensions::GetRandomElements(list, 0);
    EXPECT_TRUE(list.empty());
    std::vector<int> few = {1, 2};
    GenericExtensions::GetRandomElements(few, 5);  // cut to what there is
    EXPECT_EQ(few.size(), 2u);
}

TEST_F(SceneHelpers, DestroyChildsTakesEffectAtTheEndOfTheFrame) {
    auto* root = GameObject::Create("Root");
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> a(GameObject::Create("A", root->transform()));
    Ref<GameObject> b(GameObject::Create("B", root->transform()));
    GenericExtensions::DestroyChilds(root->transform());
    EXPECT_TRUE(a);
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(root->transform()->childCount(), 0);
}
