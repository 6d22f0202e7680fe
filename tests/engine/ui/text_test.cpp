/*
 * Checks the two steps from a marked-up string to placed letters: parsing, which gives each letter
 * its size and colour, and fitting, which wraps and shrinks the letters to a box.
 */
#include <gmock/gmock.h>

#include "engine/ui/text/text_layout.h"

namespace duskline {
namespace {

TextLayout Set(std::string_view text, Vec2 box, TextStyle style = {}) {
    return TextLayout::Fitted(ParseMarkup(text, style.size), style, box);
}

TEST(MarkupTest, TagsNestAndMayStayOpen) {
    // Closing the colour leaves the later size open, 50% is taken of the base 40, and the second
    // closing size tag has nothing to close and is dropped.
    const auto letters = ParseMarkup("a<color=#FF0000>b<size=50%>c</color>d</size></size>e<size=60>f", 40);
    std::vector<std::pair<float, bool>> looks;
    for (const Letter& letter : letters) looks.emplace_back(letter.size, letter.color == Color{1, 0, 0});
    const decltype(looks) expected{{40, false}, {40, true}, {20, true}, {20, false}, {40, false}, {60, false}};
    EXPECT_EQ(looks, expected);
}

TEST(MarkupTest, WhatIsNoTagStaysAsText) {
    for (std::string_view text : {"1 < 2 > 0", "<size=big>", "<color=>", "<<", "<color=red"}) {
        EXPECT_EQ(ParseMarkup(text, 40).size(), text.size()) << text;
    }
}

TEST(MarkupTest, Utf8RoundTripsAndSurvivesDamage) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé→😀")), "aé→😀");
    // A sequence cut short becomes one replacement character without swallowing the z after it; a
    // stray continuation byte becomes another.
    EXPECT_EQ(DecodeUtf8("\xE2\x86z\x80"), U"\uFFFDz\uFFFD");
}

TEST(TextLayoutTest, WrapsAtSpacesAndAtLineBreaks) {
    const float wordWidth = Set("three", {1000, 1000}).size.x;
    const TextLayout layout = Set("one three\nx", {wordWidth + 1, 1000}, {.align = UiAlign::Left});
    EXPECT_FLOAT_EQ(layout.size.x, wordWidth);
    // Three lines: the first counts 40, each further one 48. Letter 4 is the t of "three", as the
    // space keeps its index.
    EXPECT_FLOAT_EQ(layout.size.y, 40 + 2 * 48);
    EXPECT_EQ(layout.letters[4].pen.x, 0);
    EXPECT_NEAR(layout.letters[0].pen.y - layout.letters[4].pen.y, 48, 0.01f);
}

TEST(TextLayoutTest, ShrinksToFitButNotBelowTheLeastSize) {
    const float natural = Set("UPGRADE NOW", {1000, 50}).size.x;
    // Two lines would not fit a height of 50, so the text must shrink rather than wrap.
    const TextLayout shrunk = Set("UPGRADE NOW", {natural * 0.8f, 50});
    EXPECT_THAT(shrunk.size.x / natural, testing::AllOf(testing::Gt(0.75f), testing::Le(0.8f)));
    EXPECT_FLOAT_EQ(Set("UPGRADE", {5, 5}).letters[0].letter.size, 24);
}

}  // namespace
}  // namespace duskline
