/*
 * Follows text from markup to styled characters, then to positioned quads, and finally to glyphs
 * in the atlas texture. The helpers reduce each stage to something easy to compare: plain strings,
 * bounds or a list of lines. Layout and atlas tests keep a TestWorld alive while they use fonts.
 */
#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/graphics/text/font_atlas.h"
#include "engine/graphics/text/text_layout.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Shown(std::string_view text, Markup markup = Markup::Tags) {
  std::u32string codes;
  for (const StyledCharacter& character : ReadMarkup(text, markup, kWhite, 50)) {
    codes += character.code;
  }
  return EncodeUtf8(codes);
}

TextGeometry Set(std::string_view text, const TextStyle& style, Vec2 box) {
  return LayOutText(ReadMarkup(text, Markup::Tags, kWhite, style.fontSize), style, {{0, 0}, box});
}

Rect BoundsOf(const TextGeometry& geometry) {
  // Starts inside out, so the first point sets both corners. Geometry without points leaves it
  // that way.
  Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
  for (const Vec3& point : geometry.positions) {
    bounds = {glm::min(bounds.min, Vec2(point)), glm::max(bounds.max, Vec2(point))};
  }
  return bounds;
}

// The visible characters of each line; a line begins where the pen goes back.
std::vector<std::string> Wrapped(std::string_view text, float width) {
  const TextGeometry geometry =
      Set(text, {.fontSize = 50, .align = TextAlign::Left, .wrap = true}, {width, 500});
  // Codes and laid-out characters are matched by index, so the text passed in must hold no tags.
  const std::u32string codes = DecodeUtf8(text);
  std::vector<std::string> lines;
  float pen = 1e9f;
  for (int i = 0; i < Count(codes); ++i) {
    if (!At(geometry.characters, i).isVisible) continue;
    const float x = At(geometry.positions, geometry.characters[i].firstVertex).x;
    // The pen starts far to the right, so the first visible character opens a line and
    // lines.back() is valid. Spaces and line breaks are skipped, hence "onetwo" in the expected
    // results.
    if (std::exchange(pen, x) > x) lines.emplace_back();
    lines.back() += EncodeUtf8(codes.substr(i, 1));
  }
  return lines;
}

TEST(TextMarkup, TagsNestAndFadeWithTheText) {
  const Color faint = kWhite.WithAlpha(0.5f);
  const auto text =
      ReadMarkup("a<color=#00FF00><size=32>b</size>c</color>d", Markup::Tags, faint, 50);
  ASSERT_EQ(text.size(), 4u);
  // The tag names no alpha, so the text's own 0.5 stays.
  EXPECT_EQ(text[1].color, (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(text[1].size, 32);
  EXPECT_EQ(text[2].color, text[1].color);
  EXPECT_EQ(text[2].size, 50);
  EXPECT_EQ(text[3].color, faint);
}

TEST(TextMarkup, WhatIsBrokenShowsHarmlessly) {
  for (const char* text :
       {"1 < 2 > 0", "<color=#12>a", "<size=-4>", "<size=1e30>", "<color=#FF", "<>"}) {
    EXPECT_EQ(Shown(text), text);
  }
  // A closing tag with nothing to close vanishes, and an opening tag that is never closed still
  // counts as a tag.
  EXPECT_EQ(Shown("</size></color>a<size=9>b"), "ab");
  EXPECT_EQ(Shown("a\xFF"), "a\uFFFD");
  EXPECT_EQ(Shown("<size=9>", Markup::Plain), "<size=9>");
}

TEST(TextLayout, WrapsBetweenWordsAndBetweenChineseCharacters) {
  TestWorld world;
  EXPECT_THAT(Wrapped("one two three\nup", 220), ElementsAre("onetwo", "three", "up"));
  EXPECT_THAT(Wrapped("00000000", 160), ElementsAre("00000", "000"));
  // Four characters fit in this width, as the second line shows. The first line stops at three
  // because the comma may not begin a line and takes the character before it along.
  EXPECT_THAT(Wrapped("英雄界面，角色", 210), ElementsAre("英雄界", "面，角色"));
}

TEST(TextLayout, AlignsInItsBoxAndShrinksOnlyWhenItMust) {
  TestWorld world;
  const Vec2 box{400, 200};
  EXPECT_LT(glm::distance(BoundsOf(Set("HH", {}, box)).Centre(), box / 2.f), 1);
  const TextStyle corner{.align = TextAlign::Right, .verticalAlign = VerticalAlign::Top};
  // The world's y goes up, so the top right corner is the box's maximum. The slack leaves room for
  // the space around the glyphs.
  EXPECT_LT(glm::distance(BoundsOf(Set("HH", corner, box)).max, box), 12);

  const TextStyle shrinking{.shrinkToFit = true};
  // Text that already fits must come out exactly as it does without shrinking.
  EXPECT_EQ(Set("HH", shrinking, box).positions, Set("HH", {}, box).positions);
  EXPECT_NEAR(BoundsOf(Set("Far too long for so small a box", shrinking, box)).Size().x, 394, 8);
}

TEST(Font, OpensTheFallbackOnlyWhenNeededAndNamesAMissingFile) {
  TestWorld world;
  Font font(Font::kMainFile, "Missing.ttc");
  EXPECT_TRUE(font.GlyphFor(U'A').HasInk());
  EXPECT_THAT([&] { font.GlyphFor(U'英'); }, ThrowsMessage<Error>(HasSubstr("Missing.ttc")));
}

TEST(FontAtlas, KeepsServingGlyphsAsItGrowsAndFillsUp) {
  TestWorld world;
  FontAtlas atlas;
  const auto middleIsInk = [&](char32_t character) {
    const Glyph& glyph = Font::Current().GlyphFor(character);
    const Vec2 texel = atlas.OriginOf(glyph) + glyph.ink.Centre() * FontAtlas::kTexelsPerEm;
    // Divides by the texture's present size, because the same texel has another UV once the atlas
    // has grown.
    return atlas.GetTexture()->SampleBilinear(texel / atlas.GetTexture()->Size()).r > 0.5f;
  };
  for (char32_t character = U'一'; character < U'一' + 800; ++character) {
    // Only asks for the glyph, so that the atlas has to make room. The middle of an "l" is ink and
    // that of an "o" is a hole, so the two checks after it notice a glyph that was moved, lost or
    // overwritten.
    middleIsInk(character);
    ASSERT_TRUE(middleIsInk(U'l'));
    ASSERT_FALSE(middleIsInk(U'o'));
  }
}

}  // namespace
}  // namespace Quarrow
