// Pixels to draw into, off the screen. A multisampled one has a depth buffer too.
#pragma once

#include <GLES3/gl3.h>

#include "engine/core/maths.h"
#include "engine/host/bitmap.h"

namespace Quarrow::Gl {

class Framebuffer {
 public:
  static constexpr GLuint kWindow = 0;

  explicit Framebuffer(int samples);

  void DrawInto(glm::ivec2 size);  // A new size loses the picture.

  // Leaves the target, which has the same size, to be drawn into.
  void CopyTo(GLuint target) const;

  Bitmap Read() const;  // Not of a multisampled one.

  GLuint Id() const { return mId; }

 private:
  void Attach(GLuint buffer, GLenum format, GLenum place) const;

  int mSamples;
  GLuint mId = 0, mColor = 0, mDepth = 0;
  glm::ivec2 mSize{0};
};

}  // namespace Quarrow::Gl
