/*
 * Packs an int into a stream seven bits at a time and reads it back.
 */
#include "game/services/save/json_binary_extension.h"

#include <cstdint>
#include <istream>
#include <ostream>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace Quarrow::JsonBinaryExtension {
namespace {

constexpr int kBitsPerByte = 7;
constexpr std::uint32_t kMoreFollows = 0x80;

}  // namespace

// 300 is written as 0xAC 0x02. The unsigned cast makes the shift bring in zeros, so a negative
// number also ends, after five bytes.
void Write7BitEncodedInt32(std::ostream& writer, int rValue) {
  auto bits = static_cast<std::uint32_t>(rValue);
  for (; bits >= kMoreFollows; bits >>= kBitsPerByte) {
    writer.put(static_cast<char>(bits | kMoreFollows));
  }
  writer.put(static_cast<char>(bits));
}

int Read7BitEncodedInt32(std::istream& reader) {
  std::uint32_t bits = 0;
  // The shifts are 0, 7, 14, 21 and 28; if the fifth byte still announces another, the bits so far
  // are returned.
  for (int shift = 0; shift < 32; shift += kBitsPerByte) {
    const int byte = reader.get();
    if (!reader) throw Error("The stream ends inside a number");
    bits |= (byte & ~kMoreFollows) << shift;
    if (!(byte & kMoreFollows)) return static_cast<int>(bits);
  }
  Log::Info("7 Bit Encoded int is invalid");
  return static_cast<int>(bits);
}

}  // namespace Quarrow::JsonBinaryExtension
