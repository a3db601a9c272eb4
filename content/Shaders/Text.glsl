// All text. `uv` is in texels of the font atlas, which holds the distance to the glyph's edge.
// Every atlas width added to u swells the glyph by a step: that is how outlines are drawn.

uniform sampler2D _Atlas;

const float kAtlasWidth = 1024.0;
const float kReach = 12.0;  // The distance, in texels, at which red is 0 or 1.
const float kFineReach = 4.0;  // The same for green.
const float kSwellingStepsPerTexel = 4.0;

vec4 Shade(vec2 uv, vec4 color) {
  float steps = floor(uv.x / kAtlasWidth);
  vec2 texel = vec2(uv.x - steps * kAtlasWidth, uv.y);
  vec2 field = textureLod(_Atlas, texel / vec2(textureSize(_Atlas, 0)), 0.0).rg * 2.0 - 1.0;
  float inside = steps > 0.0 ? field.r * kReach + steps / kSwellingStepsPerTexel
                             : field.g * kFineReach;
  float texelsPerPixel = max(length(vec2(dFdx(uv.y), dFdy(uv.y))), 0.001);
  return vec4(color.rgb, color.a * clamp(inside / texelsPerPixel + 0.5, 0.0, 1.0));
}
