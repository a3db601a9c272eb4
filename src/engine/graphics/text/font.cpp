/*
 * Reads glyph measures and outlines through FreeType, in ems, from a main typeface and a fallback.
 * GlyphFor chooses the typeface, measures the character once and remembers the result; OutlineOf
 * loads the same glyph again and flattens its curves into straight edges. Typefaces are opened on
 * first use, and each owns a FreeType library of its own.
 */
#include "engine/graphics/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/error.h"

namespace Quarrow {
namespace {

constexpr int kMain = 0;
constexpr int kFallback = 1;

// In ems: the fallback has no bold of its own, and would look faint beside the main typeface.
constexpr float kFallbackThickening = 0.03f;

// Follows an outline's lines and curves with short straight edges.
class Flattener {
 public:
  Flattener(float unitsPerEm, float longestEdge)
      : mUnitsPerEm(unitsPerEm), mLongestEdge(longestEdge) {}

  std::vector<Edge> Flatten(FT_Outline& outline) {
    // The overloads are told apart by their parameters: one point for a line, two for a quadratic
    // curve, three for a cubic.
    const FT_Outline_Funcs steps{MoveTo, CurveTo, CurveTo, CurveTo, 0, 0};
    FT_Outline_Decompose(&outline, &steps, this);
    return std::move(mEdges);
  }

 private:
  using Point = const FT_Vector*;

  static int MoveTo(Point to, void* self) {
    // Starts a contour without adding an edge. FreeType ends each contour with a line back to its
    // start, so the edges close.
    auto& flattener = *static_cast<Flattener*>(self);
    flattener.mPen = flattener.InEms(to);
    return 0;
  }
  static int CurveTo(Point to, void* self) { return Follow(self, to); }
  static int CurveTo(Point a, Point to, void* self) { return Follow(self, a, to); }
  static int CurveTo(Point a, Point b, Point to, void* self) { return Follow(self, a, b, to); }

  template <class... Points>
  static int Follow(void* self, Points... points) {
    auto& flattener = *static_cast<Flattener*>(self);
    flattener.AddBezier(std::array{flattener.mPen, flattener.InEms(points)...});
    return 0;
  }

  template <std::size_t N>
  void AddBezier(const std::array<Vec2, N>& controls) {
    float length = 0;
    for (std::size_t i = 1; i < N; ++i) length += glm::distance(controls[i - 1], controls[i]);
    // The path along the control points is at least as long as the curve, so it serves as an upper
    // estimate. A length of 0.25 with a longest edge of 0.1 gives 3 pieces; a length of zero still
    // gives one.
    const int pieces = 1 + static_cast<int>(length / mLongestEdge);
    for (int piece = 1; piece <= pieces; ++piece) {
      const float t = static_cast<float>(piece) / static_cast<float>(pieces);
      // De Casteljau's scheme: neighbouring points are blended by t until one is left, the point
      // on the curve. It works for lines and both kinds of curve. The controls hold a copy of the
      // starting pen, so moving mPen in this loop does not bend the curve.
      std::array<Vec2, N> points = controls;
      for (std::size_t left = N - 1; left > 0; --left) {
        for (std::size_t i = 0; i < left; ++i) points[i] = glm::mix(points[i], points[i + 1], t);
      }
      mEdges.push_back({mPen, points.front()});
      mPen = points.front();
    }
  }

  Vec2 InEms(Point point) const { return Vec2(point->x, point->y) / mUnitsPerEm; }

  float mUnitsPerEm, mLongestEdge;
  Vec2 mPen{0};
  std::vector<Edge> mEdges;
};

}  // namespace

class Font::Typeface {
 public:
  Typeface(const std::string& file, float thickening) : mFile(file), mThickening(thickening) {
    FT_Library library = nullptr;
    // Handed to mLibrary before the face is opened, so that the throw below still frees the
    // library.
    if (FT_Init_FreeType(&library) == 0) mLibrary.reset(library);
    if (!library || FT_New_Face(library, file.c_str(), 0, &mFace) != 0) {
      throw Error("Cannot read the font " + file);
    }
  }

  unsigned IndexOf(char32_t character) const { return FT_Get_Char_Index(mFace, character); }
  float UnitsPerEm() const { return mFace->units_per_EM; }

  // In the typeface's own units. Good until the next call.
  FT_GlyphSlotRec& Load(unsigned index) {
    if (FT_Load_Glyph(mFace, index, FT_LOAD_NO_SCALE) != 0) {
      throw Error("Cannot read a character of the font " + mFile);
    }
    // Loading refills the glyph slot, so the thickening does not build up over calls. At 1000
    // units per em, 0.03 adds 30 units.
    FT_Outline_Embolden(&mFace->glyph->outline, RoundToInt(mThickening * UnitsPerEm()));
    return *mFace->glyph;
  }

 private:
  std::string mFile;
  float mThickening;
  std::unique_ptr<FT_LibraryRec_, FT_Error (*)(FT_Library)> mLibrary{nullptr, FT_Done_FreeType};
  FT_Face mFace = nullptr;  // The library frees it.
};

Font::Font() : Font(kMainFile, kFallbackFile) {}

Font::Font(std::string mainFile, std::string fallbackFile)
    : mFiles{std::move(mainFile), std::move(fallbackFile)} {}

Font::~Font() = default;

const Glyph& Font::GlyphFor(char32_t character) {
  if (const auto known = mGlyphs.find(character); known != mGlyphs.end()) return known->second;

  Glyph glyph;
  // Index 0 means that a typeface lacks the character. If both lack it, the main typeface's glyph
  // 0 stands in, and the fallback is opened only when the main one has no match.
  const bool fallsBack = !Open(kMain).IndexOf(character) && Open(kFallback).IndexOf(character);
  glyph.typeface = fallsBack ? kFallback : kMain;
  Typeface& typeface = Open(glyph.typeface);
  glyph.index = typeface.IndexOf(character);

  const FT_GlyphSlotRec& loaded = typeface.Load(glyph.index);
  FT_BBox box;
  // This box encloses the curves' control points, so it may be larger than the ink but does not
  // cut into it.
  FT_Outline_Get_CBox(&loaded.outline, &box);
  const float em = typeface.UnitsPerEm();
  glyph.advance = static_cast<float>(loaded.advance.x) / em;
  glyph.ink = {Vec2(box.xMin, box.yMin) / em, Vec2(box.xMax, box.yMax) / em};
  return mGlyphs[character] = glyph;
}

std::vector<Edge> Font::OutlineOf(const Glyph& glyph, float longestEdge) {
  Typeface& typeface = Open(glyph.typeface);
  // The loaded outline lasts only until the typeface's next Load, so it is turned into edges at
  // once.
  return Flattener(typeface.UnitsPerEm(), longestEdge).Flatten(typeface.Load(glyph.index).outline);
}

Font::Typeface& Font::Open(int typeface) {
  std::unique_ptr<Typeface>& opened = At(mTypefaces, typeface);
  // If opening throws, the slot stays empty and the next call tries again.
  if (!opened) {
    const float thickening = typeface == kFallback ? kFallbackThickening : 0;
    opened = std::make_unique<Typeface>(At(mFiles, typeface), thickening);
  }
  return *opened;
}

}  // namespace Quarrow
