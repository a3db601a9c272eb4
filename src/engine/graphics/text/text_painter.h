// Turns set text into quads: its shadow, then its outline, then its letters. All of them have one
// texture and one material, so neighbouring texts share a draw call whatever their styles.
#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/stage.h"
#include "engine/graphics/text/font_atlas.h"
#include "engine/graphics/text/text_layout.h"

namespace Quarrow {

class TextPainter final : public Service {
 public:
  static TextPainter& Current() { return World::Current().Get<TextPainter>(); }

  TextPainter();

  void MakeAsciiGlyphs();  // Any other glyph is made when it is first painted.

  // `target` is a DrawList or a Stage.
  template <class Target>
  void Paint(Target& target, const TextGeometry& geometry, const TextStyle& style, const Pose& pose,
             float opacity) {
    MakeQuads(geometry, style, pose, opacity);
    if (!mQuads.empty()) target.AddQuads(mQuads, mAtlas.GetTexture().Get(), &mMaterial);
  }

 private:
  void MakeQuads(const TextGeometry& geometry, const TextStyle& style, const Pose& pose,
                 float opacity);

  FontAtlas mAtlas;
  Material mMaterial;
  std::vector<Vertex> mLetters, mBackings, mQuads;
};

}  // namespace Quarrow
