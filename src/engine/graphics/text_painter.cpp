/*
 * Builds the quads of a laid-out text in buffers that are cleared and filled again at each call.
 * MakeQuads first makes the letters' quads, with a swelling noted for each vertex, then copies
 * them for the shadow and the outline, and adds the letters themselves last. Asking the atlas for
 * a glyph's origin also makes the glyph there if need be.
 */
#include "engine/graphics/text_painter.h"

#include "engine/core/error.h"

namespace Quarrow {
namespace {

constexpr std::string_view kShaderName = "Text";

// A vertex has no room for an outline's width, so it rides in u: every atlas width added swells the
// glyph by one step. Shaders/Text.glsl repeats this number.
constexpr float kSwellingStepsPerTexel = 4;

// Rounded to whole steps, so that what is added to u is a multiple of the atlas width and the
// place within the atlas can still be told. An outline of 0.1 em gives 22.4, so 22 steps, or
// 22528.
float SwellingFor(float outlineInEms) {
  const float steps = std::round(outlineInEms * FontAtlas::kTexelsPerEm * kSwellingStepsPerTexel);
  return steps * FontAtlas::kWidth;
}

std::uint8_t Faded(std::uint8_t alpha, float opacity) {
  return static_cast<std::uint8_t>(static_cast<float>(alpha) * Clamp01(opacity));
}

}  // namespace

TextPainter::TextPainter() : mMaterial(Shader::Find(kShaderName)) {
  if (!mMaterial.GetShader()) throw Error("Cannot find the shader Shaders/Text.glsl");
  mMaterial.SetTexture("_Atlas", mAtlas.GetTexture());
  mMaterial.depthTest = false;
}

void TextPainter::MakeQuads(const TextGeometry& geometry, const TextStyle& style, const Pose& pose,
                            float opacity) {
  mLetters.clear();
  mSwellings.clear();
  for (const TextGeometry::Character& character : geometry.characters) {
    if (!character.isVisible) continue;
    const Vec2 origin = mAtlas.OriginOf(*character.glyph);
    int vertex = character.firstVertex;
    for (const Vec2& corner : character.CornersInEms()) {
      Color32 color = At(geometry.colors, vertex);
      color.a = Faded(color.a, opacity);
      mLetters.push_back({pose.ToOuter(At(geometry.positions, vertex++)),
                          origin + corner * FontAtlas::kTexelsPerEm, color});
      // One entry for each vertex in mLetters, since addBacking reads both by the same index.
      mSwellings.push_back(SwellingFor(character.outline));
    }
  }

  mQuads.clear();
  const auto addBacking = [&](Color backing, Vec2 offset) {
    const Color32 color = ToBytes(backing);
    // Taking the position off again leaves the displacement alone, to be added to vertices already
    // placed.
    const Vec3 shift = pose.ToOuter(Vec3(offset, 0)) - pose.position;
    for (int i = 0; i < Count(mLetters); ++i) {
      // It shows through a fading letter and would muddy it, so it fades faster.
      const Vertex& letter = mLetters[i];
      // A letter at half opacity gets a backing at a quarter of the backing's own alpha.
      const float solidity = ToFloats(letter.color).a;
      mQuads.push_back({letter.position + shift,
                        letter.uv + Vec2(mSwellings[i], 0),
                        {color.r, color.g, color.b, Faded(color.a, solidity * solidity)}});
    }
  };
  // Depth testing is off, so what is added later covers what came before.
  if (style.shadow != Vec2(0)) addBacking(style.shadowColor, style.shadow);
  if (style.outline > 0) addBacking(style.outlineColor, Vec2(0));
  mQuads.insert(mQuads.end(), mLetters.begin(), mLetters.end());
}

}  // namespace Quarrow
