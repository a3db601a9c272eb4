/*
 * Opens a surfaceless EGL context and lets the painter draw into its own framebuffer, from which
 * the picture can be read back. The context is made current again before each drawing, as another
 * may have taken its place.
 */
#include "engine/host/offscreen_canvas.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>

#include "engine/host/gl/painter.h"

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

}  // namespace

// The order matters: the painter needs a current context while it is built, and members are
// destroyed in reverse, so the context outlasts it.
struct OffscreenCanvas::State {
  Context context;
  Gl::Painter painter;
  DrawList unseen;
};

OffscreenCanvas::OffscreenCanvas() : mState(std::make_unique<State>()) {}

OffscreenCanvas::~OffscreenCanvas() = default;

Bitmap OffscreenCanvas::Draw() {
  Render();
  return mState->painter.Result().Read();
}

void OffscreenCanvas::Render() {
  mState->context.MakeCurrent();
  mState->painter.Paint();
  // Waits until GL has finished, so that time measured around Render includes the drawing.
  glFinish();
}

int OffscreenCanvas::DrawCalls() const { return mState->painter.DrawCalls(); }

// The list is captured but never painted.
void OffscreenCanvas::Follow() { mState->unseen.Capture(); }

}  // namespace Quarrow
