/*
 * Checks that an owned-id list takes each id once, starting from no list, and that a grant stops
 * at the int limits.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/rewards/RewardTypes.h"

namespace {

TEST(RewardTypes, AnIdJoinsAnOwnedListOnceAndAnAbsentListOwnsNothing) {
    SaveDataCom::IdList list;
    EXPECT_FALSE(Owns(list, 4));
    EXPECT_TRUE(AddOwned(list, 4));
    ASSERT_TRUE(list);
    EXPECT_FALSE(AddOwned(list, 4));
    EXPECT_TRUE(AddOwned(list, 9));
    EXPECT_EQ(*list, (std::vector<int>{4, 9}));
    EXPECT_TRUE(Owns(list, 9));
}

TEST(RewardTypes, AGrantStopsAtTheIntLimits) {
    // Only 10 below the limit, so a plain addition of 800 would overflow.
    int total = INT_MAX - 10;
    GrantTo(total, 800);
    EXPECT_EQ(total, INT_MAX);
    total = 5;
    GrantTo(total, 800);
    EXPECT_EQ(total, 805);
    total = INT_MIN + 1;
    GrantTo(total, -5);
    EXPECT_EQ(total, INT_MIN);
}

}  // namespace
