#include "engine/host/offscreen_canvas.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <utility>

#include "engine/host/gl/painter.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

// The display stays open to the end of the program: closing it would unload the driver.
class Context {
 public:
  Context() : mDisplay(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(mDisplay, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
      mContext = eglCreateContext(mDisplay, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    }
    if (!mContext) throw Error("There is no OpenGL ES 3 context to draw with offscreen");
    MakeCurrent();
  }

  ~Context() {
    eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(mDisplay, mContext);
  }

  void MakeCurrent() const { eglMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, mContext); }

 private:
  EGLDisplay mDisplay;
  EGLContext mContext = EGL_NO_CONTEXT;
};

class Framebuffer {
 public:
  explicit Framebuffer(int samples) : mSamples(samples) {
    glGenFramebuffers(1, &mId);
    glGenRenderbuffers(1, &mColor);
    glGenRenderbuffers(1, &mDepth);
  }

  void Bind(GLenum target, int width, int height) {
    glBindFramebuffer(target, mId);
    if (std::exchange(mSize, Vec2(width, height)) == Vec2(width, height)) return;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffer);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, mSamples, format, width, height);
      glFramebufferRenderbuffer(target, place, GL_RENDERBUFFER, buffer);
    };
    attach(mColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(mDepth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  }

 private:
  int mSamples;
  GLuint mId = 0, mColor = 0, mDepth = 0;
  Vec2 mSize{0};
};

}  // namespace

struct OffscreenCanvas::State {
  Context context;
  Framebuffer sampled{Gl::kSamples};
  Framebuffer resolved{0};
  Gl::Painter painter;
  DrawList unseen;
  int width = 0, height = 0;
};

OffscreenCanvas::OffscreenCanvas() : mState(std::make_unique<State>()) {}

OffscreenCanvas::~OffscreenCanvas() = default;

Bitmap OffscreenCanvas::Draw() {
  Render();
  Bitmap bitmap{mState->width, mState->height};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  mState->resolved.Bind(GL_READ_FRAMEBUFFER, bitmap.width, bitmap.height);
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Color32& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void OffscreenCanvas::Render() {
  const Vec2 size = World::Current().screen.size;
  const int width = mState->width = RoundToInt(size.x);
  const int height = mState->height = RoundToInt(size.y);
  mState->context.MakeCurrent();
  mState->sampled.Bind(GL_FRAMEBUFFER, width, height);
  mDrawCalls = mState->painter.Paint();
  mState->resolved.Bind(GL_DRAW_FRAMEBUFFER, width, height);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glFinish();
}

void OffscreenCanvas::Follow() { mState->unseen.Capture(); }

}  // namespace Quarrow
