// UTF-8 text as whole characters.
#pragma once

#include <string>
#include <string_view>

namespace Quarrow {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// A byte that belongs to no valid sequence becomes kReplacementCharacter.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

// How many bytes at the start of `text` are whole characters: all of them when it is UTF-8, or else
// where the first byte that belongs to no valid sequence stands.
std::size_t Utf8Length(std::string_view text);

}  // namespace Quarrow
