// Colours, as floats for calculation and as bytes for vertices. Alpha is not premultiplied.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quarrow {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From "#RGB", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHtml(std::string_view text);
  std::string ToHtml() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const Color32&) const = default;
};

Color32 ToBytes(Color color);  // Clamps each channel.
constexpr Color ToFloats(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

}  // namespace Quarrow
