// A 32-bit number in one to five bytes: seven bits in each, the lowest first, with the high bit set
// on every byte but the last.
#pragma once

#include <iosfwd>

namespace Quarrow::JsonBinaryExtension {

void Write7BitEncodedInt32(std::ostream& writer, int rValue);

// Raises when the stream ends inside the number.
int Read7BitEncodedInt32(std::istream& reader);

}  // namespace Quarrow::JsonBinaryExtension
