/*
 * Keeps a table of letters as lists of points and lays text out from it. Line walks the text with
 * a running x, copying each character's strokes from Glyph and advancing by Width. The table is
 * built on first use and then only read. The result is bare grid points, which the caller scales,
 * places and strokes.
 */
#include "StrokeFont.h"

#include <cctype>
#include <map>

namespace art {
namespace {

using Strokes = StrokeFont::Strokes;

std::vector<P> Curve(P centre, P radii, double from, double to, int count = 9) { return Arc(centre, radii, from, to, count); }

// Draws on without lifting the pen: a straight segment links the end of `a` to the start of `b`.
// The stem of J is such a link, from (3.6, 6) to the curve's first point (3.6, 1.8).
std::vector<P> Join(std::vector<P> a, const std::vector<P>& b) {
    Append(a, b);
    return a;
}

// `width` is how far the letter moves the next one along, not a limit on its points: the tail of Q
// dips below the baseline.
struct Letter {
    double width;
    Strokes strokes;
};

const std::map<char, Letter>& Letters() {
    // Each inner list is one stroke. Strokes do not close themselves, so O runs a full 0 to 360
    // and ends on its first point. The dot of '!' is a stroke 0.05 long that relies on round caps
    // to show as a dot.
    static const std::map<char, Letter> letters = {
        {'A', {4, {{{0, 0}, {2, 6}, {4, 0}}, {{0.8, 2.2}, {3.2, 2.2}}}}},
        {'B', {4, {Join(Join({{0, 3}, {0, 6}, {2.5, 6}}, Curve({2.5, 4.5}, {1.4, 1.5}, 90, -90, 7)),
                        Join({{0, 3}, {2.6, 3}}, Join(Curve({2.6, 1.5}, {1.4, 1.5}, 90, -90, 7), {{0, 0}, {0, 3}})))}}},
        {'C', {4, {Curve({2.2, 3}, {2.2, 3}, 50, 310, 13)}}},
        {'D', {4, {Join(Join({{0, 0}, {0, 6}, {1.2, 6}}, Curve({1.2, 3}, {2.8, 3}, 90, -90, 11)), {{0, 0}})}}},
        {'E', {3.6, {{{3.6, 6}, {0, 6}, {0, 0}, {3.6, 0}}, {{0, 3}, {2.8, 3}}}}},
        {'F', {3.6, {{{3.6, 6}, {0, 6}, {0, 0}}, {{0, 3}, {2.8, 3}}}}},
        {'G', {4.4, {Join(Curve({2.2, 3}, {2.2, 3}, 50, 350, 13), {{4.4, 2.6}, {2.5, 2.6}})}}},
        {'H', {4, {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}}},
        {'I', {2.4, {{{0, 6}, {2.4, 6}}, {{1.2, 6}, {1.2, 0}}, {{0, 0}, {2.4, 0}}}}},
        {'J', {3.6, {Join({{3.6, 6}}, Curve({1.8, 1.8}, {1.8, 1.8}, 0, -180, 9))}}},
        {'K', {4, {{{0, 0}, {0, 6}}, {{4, 6}, {0, 2.2}}, {{1.3, 3.4}, {4, 0}}}}},
        {'L', {3.6, {{{0, 6}, {0, 0}, {3.6, 0}}}}},
        {'M', {5, {{{0, 0}, {0, 6}, {2.5, 2.4}, {5, 6}, {5, 0}}}}},
        {'N', {4, {{{0, 0}, {0, 6}, {4, 0}, {4, 6}}}}},
        {'O', {4.4, {Curve({2.2, 3}, {2.2, 3}, 0, 360, 17)}}},
        {'P', {4, {Join(Join({{0, 0}, {0, 6}, {2.4, 6}}, Curve({2.4, 4.4}, {1.6, 1.6}, 90, -90, 7)), {{0, 2.8}})}}},
        {'Q', {4.4, {Curve({2.2, 3}, {2.2, 3}, 0, 360, 17), {{2.8, 1.4}, {4.4, -0.4}}}}},
        {'R', {4, {Join(Join({{0, 0}, {0, 6}, {2.4, 6}}, Curve({2.4, 4.4}, {1.6, 1.6}, 90, -90, 7)), {{0, 2.8}}),
                   {{2.2, 2.8}, {4, 0}}}}},
        {'S', {4, {Join(Curve({2, 4.5}, {1.9, 1.5}, 25, 270, 9), Curve({2, 1.5}, {2, 1.5}, 90, -155, 9))}}},
        {'T', {4, {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}}}},
        {'U', {4, {Join(Join({{0, 6}}, Curve({2, 2}, {2, 2}, 180, 360, 9)), {{4, 6}})}}},
        {'V', {4, {{{0, 6}, {2, 0}, {4, 6}}}}},
        {'W', {5.4, {{{0, 6}, {1.3, 0}, {2.7, 4.2}, {4.1, 0}, {5.4, 6}}}}},
        {'X', {4, {{{0, 0}, {4, 6}}, {{0, 6}, {4, 0}}}}},
        {'Y', {4, {{{0, 6}, {2, 3}, {4, 6}}, {{2, 3}, {2, 0}}}}},
        {'Z', {4, {{{0, 6}, {4, 6}, {0, 0}, {4, 0}}}}},
        {'!', {0.2, {{{0.1, 6}, {0.1, 2.2}}, {{0.1, 0}, {0.1, 0.05}}}}},
        {' ', {2, {}}},
    };
    return letters;
}

} // namespace

const Strokes& StrokeFont::Glyph(char c) {
    // Static, so the reference returned for an unknown character stays valid, as those into the
    // table do.
    static const Strokes none;
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    auto it = Letters().find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return it == Letters().end() ? none : it->second.strokes;
}

double StrokeFont::Width(char c) {
    auto it = Letters().find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return it == Letters().end() ? 0 : it->second.width;
}

// The gap goes before every character but the first, so none trails: "IT" with gap 1.2 puts T at
// 2.4 + 1.2 = 3.6 and is 7.6 wide. An unknown character has no width but still takes its gap.
// Empty text gives width 0.
Strokes StrokeFont::Line(std::string_view text, double gap, double* width) {
    Strokes out;
    double x = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i) x += gap;
        // Copied by value, because shifting the strokes in place would alter the shared table.
        for (std::vector<P> s : Glyph(text[i])) {
            for (P& p : s) p.x += x;
            out.push_back(std::move(s));
        }
        x += Width(text[i]);
    }
    if (width) *width = x;
    return out;
}

} // namespace art
