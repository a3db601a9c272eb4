// A rounded rectangle with a border, a soft edge and gradients. ShaderRoundedImage sets every
// property. Lengths are in canvas units, angles in radians.
//
// A gradient runs left to right (Horizontal), top to bottom (Vertical), or along its angle, counted
// anticlockwise from the right (Directional). A Radial fill runs from the middle outward, and a
// Radial border from its inner side to its outer one. The offset is the share of that way at which
// the change begins. At its default factor the change takes the rest of the way; at half of that
// it takes half, and at twice it gets only half done.

uniform vec4 _Size;
uniform float _CornerRadiusTopLeft;
uniform float _CornerRadiusTopRight;
uniform float _CornerRadiusBottomLeft;
uniform float _CornerRadiusBottomRight;
uniform float _EdgeSoftness;

uniform float _BorderWidth;
uniform vec4 _BorderColor;
uniform float _EnableBorderGradient;
uniform vec4 _BorderInnerColor;
uniform vec4 _BorderOuterColor;
uniform float _BorderGradientType;
uniform float _BorderGradientFactor;
uniform float _BorderGradientOffset;
uniform float _BorderGradientEasing;
uniform float _BorderGradientAngle;

uniform float _GradientType;
uniform vec4 _CenterColor;
uniform vec4 _EdgeColor;
uniform float _GradientFactor;
uniform float _GradientOffset;
uniform float _GradientEasing;
uniform float _GradientAngle;

const float kHorizontal = 2.0, kVertical = 3.0, kDirectional = 4.0;
const float kEaseIn = 1.0, kEaseOut = 2.0, kEaseInOut = 3.0, kExponential = 4.0;
const float kDefaultFillFactor = 2.5;
const float kTiny = 0.0001;

// How far inside the outline a point lies; negative outside.
float Depth(vec2 point, vec2 halfSize) {
  vec2 radii = point.y > 0.0 ? vec2(_CornerRadiusTopLeft, _CornerRadiusTopRight)
                             : vec2(_CornerRadiusBottomLeft, _CornerRadiusBottomRight);
  float radius = clamp(point.x > 0.0 ? radii.y : radii.x, 0.0, min(halfSize.x, halfSize.y));
  vec2 beyond = abs(point) - halfSize + radius;
  return radius - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

// How far along its gradient a point lies, from 0 to 1.
float Way(float type, float angle, vec2 uv, float radialWay) {
  if (type == kHorizontal) return uv.x;
  if (type == kVertical) return 1.0 - uv.y;
  if (type != kDirectional) return radialWay;
  vec2 along = vec2(cos(angle), sin(angle)) * _Size.xy;
  return 0.5 + dot(uv - 0.5, along) / max(abs(along.x) + abs(along.y), kTiny);
}

float Progress(float way, float factor, float offset, float easing) {
  float t = clamp((way - offset) / max((1.0 - offset) * factor, kTiny), 0.0, 1.0);
  if (easing == kEaseIn) return t * t;
  if (easing == kEaseOut) return t * (2.0 - t);
  if (easing == kEaseInOut) return smoothstep(0.0, 1.0, t);
  // Falls away quickly from the first colour, like a glow.
  if (easing == kExponential) return (1.0 - exp2(-5.0 * t)) * (32.0 / 31.0);
  return t;
}

// Weighs each colour by its alpha, so that a transparent one leaves no fringe.
vec4 Blend(vec4 from, vec4 to, float t) {
  float alpha = mix(from.a, to.a, t);
  return vec4(mix(from.rgb * from.a, to.rgb * to.a, t) / max(alpha, kTiny), alpha);
}

vec4 FillGradient(vec2 uv) {
  float way = Way(_GradientType, _GradientAngle, uv, 2.0 * length(uv - 0.5));
  float t = Progress(way, _GradientFactor / kDefaultFillFactor, _GradientOffset, _GradientEasing);
  return Blend(_CenterColor, _EdgeColor, t);
}

vec4 Border(vec2 uv, float depth) {
  if (_EnableBorderGradient == 0.0) return _BorderColor;
  if (_BorderGradientType < kHorizontal) return _BorderInnerColor;
  float way = Way(_BorderGradientType, _BorderGradientAngle, uv, 1.0 - depth / _BorderWidth);
  float t = Progress(way, _BorderGradientFactor, _BorderGradientOffset, _BorderGradientEasing);
  return Blend(_BorderInnerColor, _BorderOuterColor, t);
}

vec4 Shade(vec2 uv, vec4 color) {
  vec2 size = abs(_Size.xy);
  vec2 point = (uv - 0.5) * size;
  float depth = Depth(point, 0.5 * size);
  float pixel = max(0.5 * (length(dFdx(point)) + length(dFdy(point))), kTiny);

  // The image's colour tints the fill alone; its alpha, with any canvas group's, fades everything.
  vec4 shade = Picture() * vec4(color.rgb, 1.0);
  if (_GradientType >= kHorizontal) shade *= FillGradient(uv);
  if (_BorderWidth > 0.0) {
    float share = clamp(0.5 + (_BorderWidth - depth) / (pixel + _EdgeSoftness), 0.0, 1.0);
    shade = Blend(shade, Border(uv, depth), share);
  }

  // The soft edge lies inside the outline, since nothing is drawn outside the rectangle.
  float coverage = clamp(0.5 + depth / pixel, 0.0, 1.0);
  if (_EdgeSoftness > 0.0) coverage *= smoothstep(0.0, _EdgeSoftness, depth);
  return vec4(shade.rgb, shade.a * color.a * coverage);
}
