// The tutorial's overlay: the image's colour, but for a round hole with a bright rim. It covers the
// screen, and its lengths are shares of the screen's height.

uniform vec4 _CircleCenter;
uniform float _AspectRatio;
uniform float _Radius;
uniform vec4 _RimColor;

const float kRimWidth = 0.004;

vec4 Shade(vec2 uv, vec4 color) {
  float outside = length((uv - _CircleCenter.xy) * vec2(_AspectRatio, 1.0)) - _Radius;
  float pixel = 1.0 / uScreenSize.y;
  vec4 shade = mix(_RimColor, color, smoothstep(kRimWidth - pixel, kRimWidth + pixel, outside));
  return vec4(shade.rgb, shade.a * smoothstep(-pixel, pixel, outside));
}
