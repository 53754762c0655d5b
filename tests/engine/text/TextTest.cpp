/*
 * Checks the path from markup to glyphs: parsing gives each character a style, TextBlock wraps,
 * shrinks and places the characters in a box, and shapeText picks glyphs from the fonts. The
 * layout tests build on block(), which fixes the size at 40, and mostly measure against
 * preferredWidth() instead of widths written in by hand.
 */
#include <gtest/gtest.h>

#include "engine/text/TextBlock.h"
#include "engine/text/Utf8.h"

namespace mt {
namespace {

TextBlock block(std::string text) {
  TextBlock made;
  made.text = std::move(text);
  made.size = 40;
  return made;
}

constexpr float lineHeight = 50;  // at size 40

TEST(Markup, OnlyWellFormedTagsDisappear) {
  // Whatever is not a whole, valid tag stays as text. Entities are decoded once, so an escaped
  // ampersand followed by lt; does not go on to become a bracket.
  const std::pair<const char*, const char*> cases[] = {
      {"<b>a</b><i>b</i><em>c</em>", "abc"},
      {"<color=#ff0000>a</color><size=50%>b", "ab"},
      {"1 < 2 > 0 <3", "1 < 2 > 0 <3"},
      {"<<b>a</b>>", "<a>"},
      {"</b><u><>", "</b><u><>"},
      {"<color=plaid><size=-1><size=x><b=1>", "<color=plaid><size=-1><size=x><b=1>"},
      {"B&B &lt;b> &amp;lt;", "B&B <b> &lt;"},
      {"a\xff<", "a\uFFFD<"}};
  for (const auto& [markup, shown] : cases) EXPECT_EQ(stripMarkup(markup), shown);
}

TEST(Markup, TagsNestAndMayOverlap) {
  const StyledText text = parseMarkup("<em>a<color=teal><b>b</color>c</em><size=20>d</b>e", 40);
  ASSERT_EQ(text.characters, U"abcde");
  EXPECT_EQ(text.styles[0], (CharacterStyle{.color = colors::coral}));
  EXPECT_EQ(text.styles[1], (CharacterStyle{.bold = true, .color = colors::teal}));
  EXPECT_EQ(text.styles[2], (CharacterStyle{.bold = true, .color = colors::coral}));
  // With a base size of 40, size 20 is a scale of 0.5. Bold began inside the em and outlasts it.
  EXPECT_EQ(text.styles[3], (CharacterStyle{.bold = true, .scale = 0.5f}));
  EXPECT_EQ(text.styles[4], (CharacterStyle{.scale = 0.5f}));
}

TEST(Markup, AnEscapedNameShowsAsTyped) {
  for (const std::string name : {"<size=999>Al", "</em>", "&lt;b>", "A & B"}) {
    const StyledText text = parseMarkup("<em>" + escapeMarkup(name) + "!</em>", 40);
    EXPECT_EQ(encodeUtf8(text.characters), name + "!");
    // The last character is still coral, so a name that holds an end tag did not close the em
    // around it.
    EXPECT_EQ(text.styles.back(), (CharacterStyle{.color = colors::coral}));
  }
}

TEST(TextLayout, WrapsBetweenWordsAndAtNewlines) {
  TextBlock text = block("spirit level");
  const float width = text.preferredWidth();
  EXPECT_FLOAT_EQ(text.heightAt(width), lineHeight);
  EXPECT_FLOAT_EQ(text.heightAt(width - 1), 2 * lineHeight);
  // The first line holds the six letters of spirit and the space after them.
  EXPECT_EQ(text.charactersFittingIn({width - 1, lineHeight}), 7);

  text.wrap = false;
  EXPECT_FLOAT_EQ(text.heightAt(1), lineHeight);
  EXPECT_FALSE(text.fitsIn({width - 1, 500}));

  text.text = "spirit level   \n\nok";
  text.lineSpacing = 2;
  // Spaces at a line's end add no width. Three lines at spacing 2 take 1 + 2 + 2 line heights.
  EXPECT_FLOAT_EQ(text.preferredWidth(), width);
  EXPECT_FLOAT_EQ(text.heightAt(width), 5 * lineHeight);
}

TEST(TextLayout, ASplitWordDoesNotCountAsFitting) {
  const TextBlock word = block("landlubber");
  EXPECT_FLOAT_EQ(word.heightAt(0), 10 * lineHeight);
  EXPECT_FALSE(word.fitsIn({word.preferredWidth() - 5, 500}));
  EXPECT_TRUE(block("ありがとうございます").fitsIn({100, 500}));
}

TEST(TextLayout, ShrinksNoFurtherThanItMustOrMay) {
  TextBlock text = block("Overdue");
  text.shrinkTo = 10;
  const float width = text.preferredWidth();
  EXPECT_EQ(text.sizeIn({width, 100}), 40);
  EXPECT_NEAR(text.sizeIn({width / 2, 100}), 20, 0.5);
  EXPECT_TRUE(text.fitsIn({width / 2, 100}));
  // A line is 1.25 times its size high, so height 20 limits the size to 16 before the width limits
  // it to 20.
  EXPECT_NEAR(text.sizeIn({width / 2, 20}), 16, 0.5);
  // The width asks for about 5, below shrinkTo, so the size stops at 10 and the text does not fit.
  EXPECT_EQ(text.sizeIn({width / 8, 100}), 10);
  EXPECT_FALSE(text.fitsIn({width / 8, 100}));
}

TEST(TextLayout, AlignsInItsBox) {
  TextBlock text = block("Hi");
  const Rect box{10, 20, 300, 200};
  text.align = {1, 0};
  EXPECT_EQ(text.boundsIn(box).y, 20);
  EXPECT_FLOAT_EQ(text.caretIn(box, 2).x, 310);
  text.align = {0, 1};
  EXPECT_EQ(text.caretIn(box, 0), Vec2(10, 220 - textAscent * 40));
}

TEST(TextLayout, ATypewriterCountsCharactersAndKeepsTheLayout) {
  TextBlock text = block("<b>Café</b> au lait");
  const float width = text.preferredWidth();
  text.visibleCharacters = 4;
  EXPECT_EQ(text.characterCount(), 12);
  // Four characters, though é takes two bytes in UTF-8; the tags count for nothing.
  EXPECT_EQ(text.shownText(), "Café");
  EXPECT_EQ(text.preferredWidth(), width);
}

TEST(Fonts, DrawStraightQuotesCurly) {
  const auto glyphsOf = [](std::string_view text) {
    std::vector<unsigned> ids;
    for (const auto& glyph : shapeText(parseMarkup(text, 40), FontRole::Bold).glyphs) ids.push_back(glyph.id);
    return ids;
  };
  EXPECT_EQ(glyphsOf(R"("'No,' it's <em>Pat</em>'s." ("So"))"), glyphsOf("“‘No,’ it’s Pat’s.” (“So”)"));
  // Were both quotes one glyph, the comparison above could not tell an opening quote from a
  // closing one.
  EXPECT_NE(glyphsOf("“"), glyphsOf("”"));
}

TEST(Fonts, FallBackAndReportWhatNoneHas) {
  EXPECT_EQ(missingCharacters("é’— ♥ ♪ あ漢\n"), "");
  EXPECT_EQ(missingCharacters("a\U00013000b\U00013000"), "\U00013000");
  for (const auto& glyph : shapeText(parseMarkup("a♥あ", 40), FontRole::Title).glyphs)
    EXPECT_NE(glyph.id, 0u);
}

}  // namespace
}  // namespace mt
