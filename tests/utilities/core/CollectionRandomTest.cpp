/*
 * Checks random picks, removals and shuffles on lists, random enum values, and a search for the
 * most common element. Since a draw can come out in many ways, the tests assert what holds for any
 * outcome, such as sorted contents or counts over thousands of draws, and compare exact sequences
 * only after seeding twice alike. The two enums made here list their values through EnumValues
 * specialisations, which must stand before the tests that draw from them.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "utilities/core/EnumExtensions.h"
#include "utilities/core/MonoExtensions.h"
#include "utilities/core/ShuffleListExtensions.h"

using Utilities::EnumExtensions;
using Utilities::ShuffleListExtensions;

namespace {
enum class Weather { Random = 0, Sunny = 1, Rainy = 2, Clear = 1 };
} // namespace

template <>
struct Utilities::EnumValues<Weather> {
    static constexpr std::array<Weather, 4> values = {Weather::Random, Weather::Sunny, Weather::Rainy, Weather::Clear};
};

namespace {
enum class Nothing {};
} // namespace

template <>
struct Utilities::EnumValues<Nothing> {
    static constexpr std::array<Nothing, 0> values = {};
};

TEST(CollectionRandom, PicksAndRemovalsStayInsideTheList) {
    Engine::Random::InitState(11);
    std::vector<int> one = {9};
    // With one element the only valid index is 0, so a range that is one too wide would show up
    // here.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ShuffleListExtensions::RandomItem(one), 9);
    EXPECT_EQ(ShuffleListExtensions::RemoveRandom(one), 9);
    EXPECT_TRUE(one.empty());

    std::vector<std::string> names = {"a", "b", "c", "d"};
    std::vector<std::string> removed;
    while (!names.empty()) removed.push_back(ShuffleListExtensions::RemoveRandom(names));
    // The order of removal is random; sorting leaves just the question whether an element was lost
    // or returned twice.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed, (std::vector<std::string>{"a", "b", "c", "d"}));

    std::vector<int> empty;
    try {
        ShuffleListExtensions::RandomItem(empty);
        // Reached when no exception came, so a call that quietly returns cannot pass.
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    try {
        ShuffleListExtensions::RemoveRandom(empty);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot remove a random item from an empty list");
    }
}

TEST(CollectionRandom, ShuffleKeepsTheElementsAndTheList) {
    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i) list[i] = i;
    auto sorted = list;
    auto& same = ShuffleListExtensions::Shuffle(list);
    // Compares addresses: the result must be the caller's own vector and not a shuffled copy.
    EXPECT_EQ(&same, &list);
    EXPECT_NE(list, sorted);  // 50! orders: a fixed point is no real risk
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, sorted);

    std::vector<int> none, single = {4};
    EXPECT_EQ(&ShuffleListExtensions::Shuffle(none), &none);
    EXPECT_EQ(ShuffleListExtensions::Shuffle(single), std::vector<int>{4});
}

TEST(CollectionRandom, SharedEngineMakesDrawsRepeatableFromOneSeed) {
    auto draw = [] {
        Engine::Random::InitState(123);
        std::vector<int> v = {1, 2, 3, 4, 5, 6, 7, 8};
        ShuffleListExtensions::Shuffle(v);
        v.push_back(ShuffleListExtensions::RandomItem(v));
        return v;
    };
    EXPECT_EQ(draw(), draw());
}

TEST(CollectionRandom, EnumValuesCountEachDeclaredName) {
    Engine::Random::InitState(5);
    std::map<Weather, int> seen;
    // Equal values share a map slot. Four entries over 4000 draws give about 2000 for Sunny with
    // Clear and 1000 for Random and for Rainy, well clear of the limits 1500 and 700.
    for (int i = 0; i < 4000; ++i) ++seen[EnumExtensions::RandomEnumValue<Weather>()];
    // Sunny and Clear share a value, so it comes up about twice as often.
    EXPECT_GT(seen[Weather::Sunny], seen[Weather::Random] * 3 / 2);
    EXPECT_GT(seen[Weather::Rainy], 700);
    EXPECT_THROW(EnumExtensions::RandomEnumValue<Nothing>(), std::out_of_range);

    std::span<const Weather> values(Utilities::EnumValues<Weather>::values);
    auto picked = EnumExtensions::RandomEnumValue(values);
    ASSERT_TRUE(picked.has_value());
    // For an empty list the span overload answers nullopt, where the overload without arguments
    // throws.
    EXPECT_EQ(EnumExtensions::RandomEnumValue(std::span<const Weather>{}), std::nullopt);
}

TEST(CollectionRandom, MostCommonPrefersTheFirstSeenOnTies) {
    // Both numbers occur twice, and 2 is the first to reach a count of two; 1 must still win
    // because it appears first.
    EXPECT_EQ(Utilities::MonoExtensions::MostCommon(std::vector<int>{1, 2, 2, 1}), 1);
    EXPECT_EQ(Utilities::MonoExtensions::MostCommon(std::vector<int>{3, 1, 1}), 1);
    EXPECT_EQ(Utilities::MonoExtensions::MostCommon(std::vector<std::string>{"x"}), "x");
    EXPECT_THROW(Utilities::MonoExtensions::MostCommon(std::vector<int>{}), std::invalid_argument);
}
