// Points a vertex stage's input at a member of the records in the bound array buffer.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"

namespace Quarrow::Gl {

// A member is a Color32, or made of floats. `offset` is in bytes from the start of the buffer.
template <class Record, class Member>
void SetAttribute(GLuint location, std::size_t offset, GLuint divisor = 0) {
  constexpr bool kBytes = std::is_same_v<Member, Color32>;
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, sizeof(Member) / (kBytes ? 1 : sizeof(float)),
                        kBytes ? GL_UNSIGNED_BYTE : GL_FLOAT, kBytes, sizeof(Record),
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, divisor);
}

template <class Record>
void Fill(GLenum target, GLuint buffer, const std::vector<Record>& records, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, records.size() * sizeof(Record), records.data(), usage);
}

}  // namespace Quarrow::Gl
