/*
 * Converts between UTF-8 and whole characters. DecodeFirst accepts a character only in its
 * shortest form, so the loops that call it can step on by EncodedLength of the result without
 * being told how many bytes were read.
 */
#include "engine/core/utf8.h"

#include <bit>
#include <optional>

namespace Quarrow {
namespace {

// By the length of a sequence, the lowest character that needs that many bytes.
constexpr char32_t kLowest[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

std::size_t EncodedLength(char32_t c) {
  std::size_t length = 4;
  while (c < kLowest[length]) --length;
  return length;
}

// `text` must not be empty. The leading ones of the first byte give the length; a single one marks
// a continuation byte, which cannot start a character. C3 A9 has length 2 and lead bits 3, so 3 <<
// 6 | 0x29 gives 0xE9.
std::optional<char32_t> DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

  char32_t c = lead & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) {
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (next & 0x3F);
  }
  // Refuses forms longer than needed, such as C0 80 for 0, as well as surrogates and numbers past
  // the last character.
  if (c < kLowest[length] || !IsCharacter(c)) return std::nullopt;
  return c;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const std::optional<char32_t> c = DecodeFirst(text);
    characters += c.value_or(kReplacementCharacter);
    // After a failure only one byte is skipped, so a valid character right behind it is still
    // found.
    text.remove_prefix(c ? EncodedLength(*c) : 1);
  }
  return characters;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size()) {
    const std::optional<char32_t> c = DecodeFirst(text.substr(length));
    if (!c) break;
    length += EncodedLength(*c);
  }
  return length;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t c : characters) {
    if (!IsCharacter(c)) c = kReplacementCharacter;
    const int following = static_cast<int>(EncodedLength(c)) - 1;
    // The cast below keeps the low byte: with two bytes following, 0xFF80 >> 2 ends in 0xE0.
    const unsigned leadBits = following == 0 ? 0 : 0xFF80u >> following;
    text += static_cast<char>(leadBits | c >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace Quarrow
