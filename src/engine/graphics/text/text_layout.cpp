/*
 * Turns styled characters into lines, and the lines into quads. A Typesetter looks up the glyphs
 * once and breaks the text at full scale, then again at smaller scales if it must shrink to fit.
 * Geometry walks the finished lines from the top down and sets their characters on each line's
 * baseline.
 */
#include "engine/graphics/text/text_layout.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/graphics/text/font.h"

namespace Quarrow {
namespace {

// In ems. Together they stay within the reach of the atlas's distance fields.
constexpr float kWidestOutline = 1.f / 6;
constexpr float kSoftEdge = 0.04f;

constexpr float kSmallestShrink = 0.25f;
constexpr int kShrinkTrials = 7;

bool IsBlank(char32_t code) { return code <= U' '; }

// Chinese is written without blanks, and a line may break between any two of its characters.
bool IsIdeographic(char32_t code) { return code >= U'\u2E80' && code <= U'\uFFEF'; }

// A blank stays on the line before it, so a break comes after a run of blanks, not within it.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…,.;:!?)%";
  constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  return (IsIdeographic(before) || IsIdeographic(after)) &&
         kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

// Where an alignment stands between the two sides, from 0 to 1.
template <class Alignment>
float ShareOf(Alignment alignment) {
  // Relies on the enumerators' order: Left and Top give 0, Center and Middle 0.5, Right and Bottom
  // 1.
  return static_cast<float>(alignment) / 2;
}

class Typesetter {
 public:
  Typesetter(std::span<const StyledCharacter> text, const TextStyle& style, const Rect& box)
      : mText(text), mStyle(style), mBox(box) {
    Font& font = Font::Current();
    for (const StyledCharacter& character : text) {
      mGlyphs.push_back(&font.GlyphFor(IsBlank(character.code) ? U' ' : character.code));
    }
    BreakLines(1);
    if (style.shrinkToFit && !Fits()) Shrink();
  }

  TextGeometry Geometry() const {
    TextGeometry geometry;
    // Here y grows upwards. In a box 100 high, text 60 high set in the middle starts 20 below the
    // top.
    float top = mBox.max.y - (mBox.Size().y - Height()) * ShareOf(mStyle.verticalAlign);
    for (const Line& line : mLines) {
      Vec2 pen(mBox.min.x + (mBox.Size().x - line.width) * ShareOf(mStyle.align),
               top - line.size * Font::kAscent);
      for (int i = line.first; i < line.end; ++i) {
        AddCharacter(geometry, i, pen);
        pen.x += AdvanceOf(i);
      }
      top -= line.Height() * mStyle.lineSpacing;
    }
    return geometry;
  }

 private:
  struct Line {
    float Height() const { return size * (Font::kAscent + Font::kDescent); }

    int first, end;
    float width = 0;  // Without the blanks at its end.
    float size = 0;   // Of its largest character.
  };

  float SizeOf(int i) const { return mText[i].size * mScale; }
  float AdvanceOf(int i) const { return mGlyphs[i]->advance * SizeOf(i); }

  void BreakLines(float scale) {
    mScale = scale;
    mSplitsAWord = false;
    mLines.clear();
    for (int first = 0; first < Count(mText); first = mLines.back().end) {
      Line& line = mLines.emplace_back(Line{first, EndOfLine(first)});
      float pen = 0;
      for (int i = first; i < line.end; ++i) {
        pen += AdvanceOf(i);
        if (!IsBlank(mText[i].code)) line.width = pen;
        line.size = std::max(line.size, SizeOf(i));
      }
    }
  }

  // Returns the index after the line's last character. In a wrapping box 100 wide, with each
  // advance 20, "ab cdef" reaches 120 at "e", so the line ends at the last break, before "c".
  int EndOfLine(int first) {
    float pen = 0;
    int lastBreak = first;
    for (int i = first; i < Count(mText); ++i) {
      if (mText[i].code == U'\n') return i + 1;
      pen += AdvanceOf(i);
      // A line takes its first character however wide it is, so that BreakLines moves on at each
      // step and comes to an end.
      if (!mStyle.wrap || i == first) continue;
      if (MayBreakBetween(mText[i - 1].code, mText[i].code)) lastBreak = i;
      if (pen <= mBox.Size().x || IsBlank(mText[i].code)) continue;
      if (lastBreak > first) return lastBreak;
      // With no break to go back to, the word is cut, which Fits counts as a failure even if every
      // line is narrow enough.
      mSplitsAWord = true;
      return i;
    }
    return Count(mText);
  }

  float Height() const {
    float height = 0;
    for (const Line& line : mLines) {
      height += line.Height() * (&line == &mLines.back() ? 1 : mStyle.lineSpacing);
    }
    return height;
  }

  bool Fits() const {
    const auto isNarrow = [&](const Line& line) { return line.width <= mBox.Size().x; };
    return !mSplitsAWord && Height() <= mBox.Size().y && std::ranges::all_of(mLines, isNarrow);
  }

  // Halves the range between a scale taken to fit and one that is too large: 0.625 is tried first,
  // then 0.8125 if that fits or 0.4375 if not. Seven trials narrow the range from 0.75 to about
  // 0.006. The lower end is not tested at the start, so text too big even for a quarter is set at
  // that and overflows.
  void Shrink() {
    float fitting = kSmallestShrink, tooLarge = 1;
    for (int trial = 0; trial < kShrinkTrials; ++trial) {
      BreakLines((fitting + tooLarge) / 2);
      (Fits() ? fitting : tooLarge) = mScale;
    }
    // The last trial may have been too large, so the lines are made once more.
    BreakLines(fitting);
  }

  void AddCharacter(TextGeometry& geometry, int i, Vec2 pen) const {
    // Blanks get an entry too, so that indices here match those of the styled text.
    TextGeometry::Character& character = geometry.characters.emplace_back();
    character.isVisible = mGlyphs[i]->HasInk() && SizeOf(i) > 0;
    character.firstVertex = Count(geometry.positions);
    if (!character.isVisible) return;

    character.glyph = mGlyphs[i];
    // Divided by the size before shrinking, so the outline shrinks with its letter. At size 48, a
    // width of 4.8 gives 0.1 em, while 10 would give 0.21 and is held to a sixth.
    character.outline = std::clamp(mStyle.outline / mText[i].size, 0.f, kWidestOutline);
    for (const Vec2& corner : character.CornersInEms()) {
      geometry.positions.emplace_back(pen + corner * SizeOf(i), 0);
      geometry.colors.push_back(ToBytes(mText[i].color));
    }
  }

  std::span<const StyledCharacter> mText;
  const TextStyle& mStyle;
  Rect mBox;
  std::vector<const Glyph*> mGlyphs;

  float mScale = 1;
  std::vector<Line> mLines;
  bool mSplitsAWord = false;
};

}  // namespace

std::array<Vec2, 4> TextGeometry::Character::CornersInEms() const {
  // With an outline of 0.1 em, the quad reaches 0.14 em beyond the ink on each side.
  const Vec2 min = glyph->ink.min - (outline + kSoftEdge);
  const Vec2 max = glyph->ink.max + (outline + kSoftEdge);
  return {min, {min.x, max.y}, max, {max.x, min.y}};
}

TextGeometry LayOutText(std::span<const StyledCharacter> text, const TextStyle& style,
                        const Rect& box) {
  return Typesetter(text, style, box).Geometry();
}

}  // namespace Quarrow
