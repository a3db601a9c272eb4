/*
 * Converts colours between HTML text, floats and bytes. Text is brought to eight hex digits before
 * it is read, and is written back by way of ToBytes, so channels outside 0 to 1 are clamped there.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/numbers.h"

namespace Quarrow {

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits(text.substr(1));
  // "#F80" becomes FF8800, then FF8800FF: red 1, green 136 / 255, blue 0, opaque.
  if (digits.size() == 3) {
    digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
  }
  if (digits.size() == 6) digits += "FF";

  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // Eight hex digits just fill 32 bits, so none can overflow; a character that isn't one stops the
  // reading before `end`.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
    return std::nullopt;
  }
  const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return ToFloats({byte(24), byte(16), byte(8), byte(0)});
}

std::string Color::ToHtml() const {
  const Color32 c = ToBytes(*this);
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

Color32 ToBytes(Color color) {
  const auto byte = [](float channel) {
    // The cast cuts off the fraction, so adding a half rounds to the nearest: 0.5 gives 128, and 1
    // gives 255.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Quarrow
