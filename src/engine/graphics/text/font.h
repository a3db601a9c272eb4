// The game's lettering: one typeface, and a second for the characters that the first lacks. Each
// file is opened when it is first needed. Lengths are in ems, from the pen's place on the baseline.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/world.h"

namespace Quarrow {

struct Glyph {
  bool HasInk() const { return ink.min != ink.max; }

  int typeface = 0;
  unsigned index = 0;
  float advance = 0;
  Rect ink{};
};

// A straight piece of a glyph's outline.
struct Edge {
  Vec2 from, to;
};

class Font final : public Service {
 public:
  // Where the packages fonts-quicksand and fonts-wqy-microhei put them.
  static constexpr const char* kMainFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
  static constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

  // With these, a line's capitals stand in its middle.
  static constexpr float kAscent = 0.95f;
  static constexpr float kDescent = 0.25f;

  static Font& Current() { return World::Current().Get<Font>(); }

  Font();
  Font(std::string mainFile, std::string fallbackFile);
  ~Font() override;

  // Lasts as long as the font. A character that neither typeface has is the main one's empty box.
  // Raises, naming the file, when a typeface cannot be read.
  const Glyph& GlyphFor(char32_t character);

  // Closed loops, none of whose edges is much longer than `longestEdge`.
  std::vector<Edge> OutlineOf(const Glyph& glyph, float longestEdge);

 private:
  class Typeface;

  Typeface& Open(int typeface);

  std::array<std::string, 2> mFiles;
  std::array<std::unique_ptr<Typeface>, 2> mTypefaces;
  std::unordered_map<char32_t, Glyph> mGlyphs;
};

}  // namespace Quarrow
