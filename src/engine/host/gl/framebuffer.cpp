/*
 * Owns a framebuffer with a colour buffer and, when multisampled, a depth buffer. Storage is made
 * in DrawInto, so that must come before copying or reading.
 */
#include "engine/host/gl/framebuffer.h"

#include <utility>

namespace Quarrow::Gl {

Framebuffer::Framebuffer(int samples) : mSamples(samples) {
  glGenFramebuffers(1, &mId);
  glGenRenderbuffers(1, &mColor);
  glGenRenderbuffers(1, &mDepth);
}

void Framebuffer::DrawInto(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, mId);
  glViewport(0, 0, size.x, size.y);
  // Binding and viewport are set on every call, but storage is made anew only when the size
  // changes.
  if (std::exchange(mSize, size) == size) return;
  Attach(mColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  if (mSamples > 0) Attach(mDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void Framebuffer::CopyTo(GLuint target) const {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  // Must come second, because binding GL_FRAMEBUFFER sets the read side too.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, mId);
  // A scissor left on by earlier drawing would cut the copy short.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, mSize.x, mSize.y, 0, 0, mSize.x, mSize.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Bitmap Framebuffer::Read() const {
  Bitmap bitmap{mSize.x, mSize.y};
  bitmap.pixels.resize(static_cast<std::size_t>(mSize.x) * mSize.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, mId);
  glReadPixels(0, 0, mSize.x, mSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // Blending may leave any alpha behind; the picture read back is opaque.
  for (Color32& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void Framebuffer::Attach(GLuint buffer, GLenum format, GLenum place) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, mSamples, format, mSize.x, mSize.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
}

}  // namespace Quarrow::Gl
