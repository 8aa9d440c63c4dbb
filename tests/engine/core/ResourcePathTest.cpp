/*
 * Feeds paths to Resources::Normalise and checks that they come back in one form or are refused
 * with nullopt.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"

TEST(ResourcePath, NormalisesSeparatorsAndDotsAndRefusesEscapes) {
    // Only a part that is exactly ".." is refused, so "a..b" stays valid, while "a/../b" fails
    // although it would end inside the root.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"UI/gunpicture/1_00", "UI/gunpicture/1_00"},
        {"UI//gunpicture/./1_00/", "UI/gunpicture/1_00"},
        {"Prefabs\\Hero\\Hero1", "Prefabs/Hero/Hero1"},
        {"./Audio/MenuBtn/", "Audio/MenuBtn"},
        {"a..b/c", "a..b/c"},
        {"Audio/..x", "Audio/..x"},
        {"", std::nullopt},
        {".", std::nullopt},
        {"./", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"\\\\server\\x", std::nullopt},
        {"D:\\x", std::nullopt},
        {"C:/Audio/x", std::nullopt},
        {"a/../b", std::nullopt},
        {"../Audio/x", std::nullopt},
        {"Audio/..", std::nullopt},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(eng::Resources::Normalise(in), out) << in;
}
