// How a surface is coloured. The shader "UI/Fade" is the file "Shaders/UI/Fade.glsl": GLSL ES 3.00
// that declares a material's properties as uniforms, and one function.
//
//   uniform float _Strength;
//
//   vec4 Shade(vec2 uv, vec4 color) { return Picture() * color * (1.0 - _Strength * uv.y); }
//
// `uv` runs from 0 to 1 across the picture, and `color` is the vertex colour times the material's
// "_Color". Picture() is the texture's colour there, and `uScreenSize` the screen's size in pixels.
// Alpha is never premultiplied. A uniform is a float, a vec2 to vec4 or a sampler2D; one that the
// material does not set is zero. With a line "#define LIT", a mesh's `color` comes already lit.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/asset.h"

namespace Quarrow {

class Shader final : public Resource {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions{".glsl"};
  static std::shared_ptr<Shader> FromFile(const std::string& file);

  static Asset<Shader> Find(std::string_view name);  // Empty when there is none.

  std::string Name() const;

  std::string file;
  std::string source;
};

}  // namespace Quarrow
