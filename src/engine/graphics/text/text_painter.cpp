#include "engine/graphics/text/text_painter.h"

#include "engine/core/error.h"

namespace Quarrow {
namespace {

constexpr std::string_view kShaderName = "Text";

// A vertex has no room for an outline's width, so it rides in u: every atlas width added swells the
// glyph by one step. Shaders/Text.glsl repeats this number.
constexpr float kSwellingStepsPerTexel = 4;

float SwellingFor(float outlineInEms) {
  const float steps = std::round(outlineInEms * FontAtlas::kTexelsPerEm * kSwellingStepsPerTexel);
  return steps * FontAtlas::kWidth;
}

std::uint8_t Faded(std::uint8_t alpha, float opacity) {
  return static_cast<std::uint8_t>(static_cast<float>(alpha) * Clamp01(opacity));
}

// A letter's quad leaves room for its outline, which the letter itself has no use for. `margin` is
// that room as a share of each side.
void AddTrimmed(std::vector<Vertex>& quads, std::span<const Vertex> quad, Vec2 margin) {
  for (int i = 0; i < Count(quad); ++i) {
    const Vertex &corner = quad[i], &beside = quad[i ^ 3], &above = quad[i ^ 1];
    const auto inwards = [&](auto Vertex::*part) {
      return corner.*part + (beside.*part - corner.*part) * margin.x +
             (above.*part - corner.*part) * margin.y;
    };
    quads.push_back({inwards(&Vertex::position), inwards(&Vertex::uv), corner.color});
  }
}

}  // namespace

TextPainter::TextPainter() : mMaterial(Shader::Find(kShaderName)) {
  if (!mMaterial.GetShader()) throw Error("Cannot find the shader Shaders/Text.glsl");
  mMaterial.SetTexture("_Atlas", mAtlas.GetTexture());
  mMaterial.depthTest = false;
}

void TextPainter::MakeAsciiGlyphs() {
  for (char32_t character = U'!'; character <= U'~'; ++character) {
    mAtlas.OriginOf(Font::Current().GlyphFor(character));
  }
}

void TextPainter::MakeQuads(const TextGeometry& geometry, const TextStyle& style, const Pose& pose,
                            float opacity) {
  mLetters.clear();
  mBackings.clear();
  for (const TextGeometry::Character& character : geometry.characters) {
    if (!character.isVisible) continue;
    const Vec2 origin = mAtlas.OriginOf(*character.glyph);
    const auto corners = character.CornersInEms();
    std::array<Vertex, TextGeometry::kVerticesPerCharacter> quad;
    for (int i = 0; i < Count(quad); ++i) {
      Color32 color = At(geometry.colors, character.firstVertex + i);
      color.a = Faded(color.a, opacity);
      quad[i] = {pose.ToOuter(At(geometry.positions, character.firstVertex + i)),
                 origin + corners[i] * FontAtlas::kTexelsPerEm, color};
      mBackings.emplace_back(quad[i]).uv.x += SwellingFor(character.outline);
    }
    AddTrimmed(mLetters, quad, character.outline / (corners[2] - corners[0]));
  }

  mQuads.clear();
  const auto addBacking = [&](Color backing, Vec2 offset) {
    const Color32 color = ToBytes(backing);
    const Vec3 shift = pose.ToOuter(Vec3(offset, 0)) - pose.position;
    for (const Vertex& swollen : mBackings) {
      // It shows through a fading letter and would muddy it, so it fades faster.
      const float solidity = ToFloats(swollen.color).a;
      mQuads.push_back({swollen.position + shift,
                        swollen.uv,
                        {color.r, color.g, color.b, Faded(color.a, solidity * solidity)}});
    }
  };
  if (style.shadow != Vec2(0)) addBacking(style.shadowColor, style.shadow);
  if (style.outline > 0) addBacking(style.outlineColor, Vec2(0));
  mQuads.insert(mQuads.end(), mLetters.begin(), mLetters.end());
}

}  // namespace Quarrow
