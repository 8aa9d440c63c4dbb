/*
 * Checks that ParseRichTextRuns cuts a text into lines of coloured runs and lists the tags it does
 * not handle, and that a run's DrawColor combines its own colour with that of the text. The
 * parsing cases form a table run by one loop.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/RichTextRun.h"

using namespace eng;

namespace {

// Runs are compared with ==, so parsed hex must give exactly the values Color::Bytes gives.
const Color Red = Color::Bytes(255, 0, 0);
const Color Blue = Color::Bytes(0, 0, 255);

struct Case {
    const char* name;
    const char* text;
    bool rich;
    std::vector<std::vector<RichTextRun>> lines;
    std::vector<std::string> unsupported;
};

TEST(RichTextTest, CutsLinesAndColourRuns) {
    const std::optional<Color> none;
    // Colours nest: a close restores the enclosing colour, and an open one carries over a line
    // break. An empty text still gives one line, without runs. A tag that is not understood opens
    // nothing, so its close counts as unsupported too; with rich text off, nothing is reported.
    const Case cases[] = {
        {"plain", "Insufficient Coin!", true, {{{"Insufficient Coin!", none}}}, {}},
        {"empty", "", true, {{}}, {}},
        {"line breaks, an empty line kept", "a\n\nb", true, {{{"a", none}}, {}, {{"b", none}}}, {}},
        {"a coloured run",
         "Get <color=#FF0000>100</color> coins",
         true,
         {{{"Get ", none}, {"100", Red}, {" coins", none}}},
         {}},
        {"lower-case hex with alpha", "<color=#0000ff80>x</color>", true, {{{"x", Color::Bytes(0, 0, 255, 128)}}}, {}},
        {"nested", "<color=#FF0000>r<color=#0000FF>b</color>r</color>", true, {{{"r", Red}, {"b", Blue}, {"r", Red}}}, {}},
        {"unclosed, across a line break", "<color=#FF0000>red\nstill", true, {{{"red", Red}}, {{"still", Red}}}, {}},
        {"other tags stay as text", "<b>bold</b>", true, {{{"<b>bold</b>", none}}}, {"<b>", "</b>"}},
        {"named colours are not understood",
         "<color=red>x</color>",
         true,
         {{{"<color=red>x</color>", none}}},
         {"<color=red>", "</color>"}},
        {"a stray close", "a</color>b", true, {{{"a</color>b", none}}}, {"</color>"}},
        {"a lone angle bracket", "1 < 2", true, {{{"1 < 2", none}}}, {}},
        {"rich text off", "<color=#FF0000>x</color>", false, {{{"<color=#FF0000>x</color>", none}}}, {}},
    };
    for (const Case& c : cases) {
        RichTextLines got = ParseRichTextRuns(c.text, c.rich);
        EXPECT_EQ(got.lines, c.lines) << c.name;
        EXPECT_EQ(got.unsupportedTags, c.unsupported) << c.name;
    }
}

TEST(RichTextTest, TagColourKeepsTheTextsFade) {
    RichTextRun tinted{"x", Color::Bytes(255, 0, 0, 128)};
    Color drawn = tinted.DrawColor({1, 1, 1, 0.5f});
    EXPECT_EQ(drawn.r, 1);
    EXPECT_EQ(drawn.g, 0);
    // The two alphas multiply: 0.5 * 128 / 255 is about 0.251.
    EXPECT_NEAR(drawn.a, 0.5f * 128 / 255, 1e-6f);
    // A run without a colour draws in the text's colour unchanged.
    RichTextRun plain{"y", std::nullopt};
    EXPECT_EQ(plain.DrawColor({0.2f, 0.3f, 0.4f, 0.6f}), (Color{0.2f, 0.3f, 0.4f, 0.6f}));
}

} // namespace
