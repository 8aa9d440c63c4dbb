#include "RenderFixture.h"

#include "engine/render/RichText.h"
#include "engine/render/TextRenderer.h"

using namespace eng;
using namespace render_test;

namespace {

// The alpha of one half shows that a tag's colour is multiplied by the base and does not replace
// it: an opaque red tag must come out as red with alpha 0.5.
constexpr Color Base{1, 1, 1, 0.5f};

// The starting values are an empty box: any pixel lowers the minimums and raises the maximums.
// With no ink the minimums stay huge and the maximums -1, so check count before using the bounds.
struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
};

// Where pixels differing from black are.
Ink FindInk(const PixelBuffer& px) {
    Ink ink;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            if (px.At(x, y) != Black) {
                ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
                ++ink.count;
            }
    return ink;
}

} // namespace

TEST(RichText, SplitsLinesAndColourRunsAndKeepsOtherTagsAsText) {
    const Color red{1, 0, 0, 0.5f}, blue{0, 0, 1, 0.5f};
    // The expected colour goes through the same byte conversion and multiplication by the base as
    // a tag, since 0xFE and 0x09 have no short decimal form.
    const Color yellowish = Color::Bytes(0xFF, 0xFE, 0x09, 0xFF) * Color{1, 1, 1, 0.5f};
    struct Case {
        const char* text;
        std::vector<TextLine> lines;
        std::vector<std::string> otherTags;
    };
    // The cases fix the parser's rules. A closing tag returns to the enclosing colour (red, blue,
    // red again), an open colour carries over a newline, and a closing tag with nothing open stays
    // as text and is reported. Eight digits add an alpha: 0x80 is 128, giving 128/255 * 0.5, about
    // 0.25. A lone newline makes two empty lines.
    const Case cases[] = {
        {"plain", {{{"plain", Base}}}, {}},
        {"a<color=#FF0000>b</color>c", {{{"a", Base}, {"b", red}, {"c", Base}}}, {}},
        {"<color=#FF000080>x</color>", {{{"x", Color{1, 0, 0, (128 / 255.0f) * 0.5f}}}}, {}},
        {"<color=#FF0000>a<color=#0000FF>b</color>c</color>", {{{"a", red}, {"b", blue}, {"c", red}}}, {}},
        {"<color=#FF0000>a\nb", {{{"a", red}}, {{"b", red}}}, {}},
        {"Insufficient Fragment,\nGo<color=#FFFE09> Capsule</color> Machine for merge",
         {{{"Insufficient Fragment,", Base}}, {{"Go", Base}, {" Capsule", yellowish}, {" Machine for merge", Base}}},
         {}},
        {"a</color>b", {{{"a</color>b", Base}}}, {"</color>"}},
        {"<b>x</b>", {{{"<b>x</b>", Base}}}, {"<b>", "</b>"}},
        {"<color=red>x</color>", {{{"<color=red>x</color>", Base}}}, {"<color=red>", "</color>"}},
        {"a<", {{{"a<", Base}}}, {}},
        {"\n", {{}, {}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> other;
        EXPECT_EQ(ParseRichText(c.text, Base, &other), c.lines);
        EXPECT_EQ(other, c.otherTags);
    }
}

class TextTest : public RenderTest {
protected:
    TextRenderer text{*renderer};
};

TEST_F(TextTest, DrawsTheColouredRunInItsColourAfterThePlainOne) {
    text.Draw("AB<color=#FF0000>CD</color>", {10, 10, 180, 60}, TextStyle{40});
    PixelBuffer px = Read();
    // Only pixels of exactly full white or full red count, so blended pixels at glyph edges cannot
    // blur the border between the two runs.
    int maxWhite = -1, minRed = 1 << 30, whites = 0, reds = 0;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            if (px.At(x, y) == White) maxWhite = std::max(maxWhite, x), ++whites;
            if (px.At(x, y) == Red) minRed = std::min(minRed, x), ++reds;
        }
    EXPECT_GT(whites, 50);
    EXPECT_GT(reds, 50);
    EXPECT_LT(maxWhite, minRed);
    EXPECT_GE(FindInk(px).minX, 10);
}

TEST_F(TextTest, AlignsEachWayInsideTheBox) {
    const Vec2 size = text.Measure("Hello", 24);
    ASSERT_GT(size.x, 40);
    ASSERT_GT(size.y, 20);
    struct Case {
        TextAlignX x;
        TextAlignY y;
        float inkCentreX, inkCentreY; // expected, within a few pixels
    };
    const float box = 200;
    // Half the measured size is the distance from the box edge to the text's centre. If "Hello"
    // measured 60 wide, its centre would be expected at 30 on the left, 100 in the middle and 170
    // on the right.
    const Case cases[] = {
        {TextAlignX::Left, TextAlignY::Top, size.x / 2, size.y / 2},
        {TextAlignX::Center, TextAlignY::Middle, box / 2, box / 2},
        {TextAlignX::Right, TextAlignY::Bottom, box - size.x / 2, box - size.y / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.x));
        // Without this the ink of the previous alignment would still be in the target and widen
        // the box that FindInk returns.
        renderer->Clear(Color::Black());
        TextStyle style{24};
        style.alignX = c.x;
        style.alignY = c.y;
        text.Draw("Hello", {0, 0, box, box}, style);
        Ink ink = FindInk(Read());
        // Stops here when nothing was drawn, because the centres below would then be computed from
        // the empty box's placeholder bounds.
        ASSERT_GT(ink.count, 0);
        EXPECT_NEAR((ink.minX + ink.maxX) / 2.0f, c.inkCentreX, 4);
        EXPECT_NEAR((ink.minY + ink.maxY) / 2.0f, c.inkCentreY, 6); // ink sits a little off the line box
        EXPECT_LE(ink.maxX - ink.minX + 1, size.x);
    }
}

TEST_F(TextTest, MeasuresLinesWithoutTagsAndBreaksAtNewlines) {
    Vec2 one = text.Measure("AB", 30);
    EXPECT_EQ(text.Measure("<color=#FF0000>AB</color>", 30), one);
    Vec2 two = text.Measure("AB\nA", 30);
    EXPECT_EQ(two.x, one.x);
    // Two lines need not measure exactly twice one line, so a factor of 1.8 is enough to show that
    // a second line was counted.
    EXPECT_GT(two.y, one.y * 1.8f);
    EXPECT_GT(text.Measure("AB", 30, true).x, one.x);

    text.Draw("I\nI", {20, 20, 100, 150}, TextStyle{30});
    PixelBuffer px = Read();
    // Two strokes one above the other, with a gap between them on the same column.
    int x = FindInk(px).minX + 1, runs = 0;
    bool inInk = false;
    for (int y = 0; y < px.height; ++y) {
        bool ink = px.At(x, y) != Black;
        // Adds 1 only on the step from black into ink, so a stroke counts once however tall it is.
        runs += ink && !inInk;
        inInk = ink;
    }
    EXPECT_EQ(runs, 2);
}

TEST_F(TextTest, KeepsABoundedCacheWhatEverTheColour) {
    // The last argument is the cache limit: five different strings go in and three runs remain.
    TextRenderer small(*renderer, FontFiles{}, 3);
    for (const char* s : {"a", "b", "c", "d", "e"}) small.Draw(s, {0, 0, 100, 100}, TextStyle{20});
    EXPECT_EQ(small.CachedRuns(), 3u);
    TextStyle red{20, Color{1, 0, 0, 1}};
    small.Draw("e", {0, 0, 100, 100}, red);
    small.Draw("e", {0, 0, 100, 100}, TextStyle{20, Color{1, 1, 1, 0.2f}});
    EXPECT_EQ(small.CachedRuns(), 3u);
    // What is still cached draws the same as when it was first made.
    renderer->Clear(Color::Black());
    // The same string was last drawn in faint white, so finding pure red here shows that the
    // colour is applied at drawing time and not kept from the previous draw.
    small.Draw("e", {0, 0, 100, 100}, red);
    EXPECT_GT(CountIn(Read(), Red, 0, 0, 100, 100), 10);
}

TEST_F(TextTest, OtherTagsAreLoggedOnceAndAMissingFontDrawsNothing) {
    LogCapture log;
    text.Draw("<b>x</b>", {0, 0, 200, 200}, TextStyle{20});
    // The text differs but the tags are the same, so this draw must add no log line: one line for
    // each of the two tags, two in all.
    text.Draw("<b>y</b>", {0, 0, 200, 200}, TextStyle{20});
    EXPECT_EQ(log.Count("<b>"), 1);
    EXPECT_EQ(log.Count("</b>"), 1);
    EXPECT_EQ(log.Lines().size(), 2u);

    // The draws above left ink in the target, which would spoil the check that the renderer
    // without fonts draws nothing.
    renderer->Clear(Color::Black());
    TextRenderer none(*renderer, FontFiles{"/nonexistent/Font.ttf", "/nonexistent/Bold.ttf"});
    none.Draw("Hello", {0, 0, 200, 200}, TextStyle{20});
    // A second size makes the renderer need the missing font again, yet the path may appear in the
    // log only once.
    none.Draw("Hello", {0, 0, 200, 200}, TextStyle{30});
    EXPECT_EQ(none.Measure("Hello", 20), (Vec2{0, 0}));
    EXPECT_EQ(FindInk(Read()).count, 0);
    EXPECT_EQ(log.Count("/nonexistent/Font.ttf"), 1);
}

TEST_F(TextTest, AnOutlineGrowsTheLettersByItsWidthWhereThePlainOnesSit) {
    const PixelRect box{20, 20, 160, 160};
    TextStyle style{40};
    style.face = "Display";
    text.Draw("HO", box, style);
    Ink plain = FindInk(Read());
    ASSERT_GT(plain.count, 100);

    renderer->Clear(Color::Black());
    style.outline = 4;
    text.Draw("HO", box, style);
    Ink grown = FindInk(Read());
    EXPECT_NEAR(grown.minX, plain.minX - 4, 1);
    EXPECT_NEAR(grown.maxX, plain.maxX + 4, 1);
    EXPECT_NEAR(grown.minY, plain.minY - 4, 1);
    EXPECT_NEAR(grown.maxY, plain.maxY + 4, 1);
    EXPECT_GT(grown.count, plain.count);
    EXPECT_NE(text.MeasureFace("HO", 40, "Display"), text.Measure("HO", 40)) << "the display face is its own";
}

TEST_F(TextTest, AMissingFaceNamesItsPackageAndDrawsInTheRegularFace) {
    LogCapture log;
    TextRenderer missing(*renderer, FontFiles{DefaultFontFile, DefaultBoldFontFile,
                                              {{"Display", "/nonexistent/Display.otf", "fonts-example"}}});
    EXPECT_EQ(log.Count("\"Display\" is missing"), 1);
    EXPECT_EQ(log.Count("fonts-example"), 1);
    TextStyle style{30};
    style.face = "Display";
    missing.Draw("Hello", {0, 0, 200, 200}, style);
    EXPECT_GT(FindInk(Read()).count, 50);
    EXPECT_EQ(missing.MeasureFace("Hello", 30, "Display"), missing.Measure("Hello", 30));
    style.face = "Nothing";
    missing.Draw("Hello", {0, 0, 200, 200}, style);
    missing.Draw("Hello", {0, 0, 200, 200}, style);
    EXPECT_EQ(log.Count("\"Nothing\""), 1);
}
