#include <gtest/gtest.h>

#include "engine/core/NumberText.h"

using eng::NumberText;

TEST(NumberText, FormsTheGamePrints) {
    EXPECT_EQ(NumberText::F2(1235.0f / 1000.0f), "1.24");
    EXPECT_EQ(NumberText::F2(2.0f), "2.00");
    EXPECT_EQ(NumberText::F2(0.125f), "0.13"); // an exact midpoint rounds away from zero
    EXPECT_EQ(NumberText::F2(1.005f), "1.00"); // 1.005f is just below 1.005 in float32
    EXPECT_EQ(NumberText::D2(7), "07");
    EXPECT_EQ(NumberText::D2(125), "125");
    EXPECT_EQ(NumberText::F0(2.5), "3");
    EXPECT_EQ(NumberText::General(100.0f), "100");
    EXPECT_EQ(NumberText::General(250.5f), "250.5");
    EXPECT_EQ(NumberText::General(0.1f), "0.1");
}
