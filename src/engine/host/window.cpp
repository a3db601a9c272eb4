#include "engine/host/window.h"

#include <SDL.h>

#include <algorithm>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/host/bitmap.h"

namespace Quarrow {
namespace {

constexpr float kShareOfDesktop = 0.9f;  // Leaves room for the title bar.
constexpr int kSmallestSide = 200;

// SDL falls back on these without a word when there is no display.
bool IsInvisible(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

Vec2 FitToDesktop(Vec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / size;
  return size * std::min({room.x, room.y, 1.f});
}

// A GL window loads the GL driver, which sets up some globals of its own once. When the window
// closes the driver is unloaded, and the leak checker, finding nothing that points at them, reports
// them without naming a module; a refused context closes the window at once. So sanitizer builds
// hide this one call into SDL and the driver from the checker, and check the rest of the way.
SDL_Window* CreateGlWindow(const std::string& title, Vec2 size) {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler driverSetUp;
#endif
  return SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
      RoundToInt(size.y),
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef SDL_VIDEO_DRIVER_X11
  // Wayland cannot work without this folder, and would print a complaint of its own.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif

  // This also turns SIGINT and SIGTERM into the event that closing the window sends.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Error(Format("There is no display to open a window on: {0}", SDL_GetError()));
  }
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (IsInvisible(SDL_GetCurrentVideoDriver()) && !(asked && *asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("There is no display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowSetup& setup)
    : mHandle(nullptr, SDL_DestroyWindow), mContext(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only shows a finished picture.

  mHandle.reset(CreateGlWindow(setup.title, FitToDesktop(setup.largestSize)));
  if (mHandle) mContext.reset(SDL_GL_CreateContext(Handle()));
  if (!mContext) {
    throw Error(Format("There is no OpenGL ES 3 context to draw with: {0}", SDL_GetError()));
  }
  SDL_GL_SetSwapInterval(1);
  SDL_SetWindowMinimumSize(Handle(), kSmallestSide, kSmallestSide);
  SDL_ShowWindow(Handle());
}

Vec2 Window::SizeInPixels() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(Handle(), &width, &height);
  return glm::max(Vec2(width, height), 1.f);
}

Vec2 Window::SizeInPoints() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(Handle(), &width, &height);
  return glm::max(Vec2(width, height), 1.f);
}

bool Window::IsMinimised() const { return SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED; }

void Window::SetIcon(const Bitmap& icon) const {
  SDL_SetWindowIcon(Handle(), icon.ToSurface().get());
}

void Window::Present() const { SDL_GL_SwapWindow(Handle()); }

}  // namespace Quarrow
