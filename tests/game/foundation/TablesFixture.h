/*
 * Puts a test between Tables and its assets through two hooks: the source decides what text a path
 * yields, and the log hook collects messages. Both lambdas capture the fixture, so TearDown has to
 * unhook them before it is destroyed.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Tables.h"

// Serves the shipped tables, except assets a test replaces or removes, and keeps
// what the tables log.
class TablesFixture : public ::testing::Test {
public:
    static std::string Shipped(std::string_view path) {
        std::optional<std::string> text = Tables::ReadAssetFile(path);
        EXPECT_TRUE(text) << path;
        return text.value_or("");
    }

protected:
    std::map<std::string, std::string, std::less<>> replaced;
    std::set<std::string, std::less<>> removed;
    std::map<std::string, int, std::less<>> reads;
    std::vector<std::string> logs;

    void SetUp() override {
        Tables::SetLogHook([this](std::string_view message) { logs.emplace_back(message); });
        Tables::SetSource([this](std::string_view path) -> std::optional<std::string> {
            ++reads[std::string(path)];
            // Removal wins over replacement. The read was counted above, so failed attempts show
            // up in reads too.
            if (removed.contains(path)) return std::nullopt;
            if (auto it = replaced.find(path); it != replaced.end()) return it->second;
            return Tables::ReadAssetFile(path);
        });
    }

    void TearDown() override {
        Tables::SetSource(nullptr);
        Tables::SetLogHook(nullptr);
    }

    void Replace(std::string_view path, std::string text) {
        replaced[std::string(path)] = std::move(text);
        // A loaded table is kept until a reset, so without this line the new text might not be
        // read.
        Tables::Reset();
    }
};
