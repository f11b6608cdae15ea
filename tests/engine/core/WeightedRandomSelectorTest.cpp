#include <gtest/gtest.h>

#include <map>

#include "engine/core/WeightedRandomSelector.h"

using Engine::WeightedRandomSelector;

TEST(WeightedRandomSelectorTest, EmptyOrWeightlessDrawsNothing) {
    WeightedRandomSelector<int> empty;
    EXPECT_FALSE(empty.Random().has_value());
    WeightedRandomSelector<int> zero;
    zero.Add(1, 0);
    zero.Add(2, -3);
    zero.Build();
    EXPECT_FALSE(zero.Random().has_value());
}

TEST(WeightedRandomSelectorTest, DrawsInProportionAndNeverZeroWeights) {
    WeightedRandomSelector<char> s;
    s.Add('a', 1);
    s.Add('z', 0);
    s.Add('b', 3);
    s.Add('n', -1);
    s.Build();
    std::map<char, int> seen;
    for (int i = 0; i < 8000; ++i) ++seen[*s.Random()];
    EXPECT_EQ(seen.count('z'), 0u);
    EXPECT_EQ(seen.count('n'), 0u);
    EXPECT_NEAR(seen['b'] / 8000.0, 0.75, 0.03);
}

TEST(WeightedRandomSelectorTest, AddingAfterBuildIsSeen) {
    WeightedRandomSelector<int> s;
    s.Add(1, 0);
    s.Build();
    s.Add(2, 1);
    EXPECT_EQ(s.Random(), 2);
}
