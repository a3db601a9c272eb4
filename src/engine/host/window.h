// The desktop window, or the phone's screen, with its OpenGL ES 3 context.
#pragma once

#include <memory>
#include <string>

#include "engine/core/maths.h"

struct SDL_Window;

namespace Quarrow {

struct Bitmap;

struct WindowSetup {
  std::string title;
  std::string icon;              // The resource path of a drawing. May be empty.
  Vec2 largestSize{1080, 1920};  // It opens in this shape, as large as fits the desktop.
};

class Window {
 public:
  // Raises, saying what is missing, without a display or without GL ES 3.
  explicit Window(const WindowSetup& setup);

  // On a dense screen there are more pixels than points, which the mouse is measured in.
  Vec2 SizeInPixels() const;
  Vec2 SizeInPoints() const;
  bool IsMinimised() const;

  void SetIcon(const Bitmap& icon) const;
  void Present() const;

  SDL_Window* Handle() const { return mHandle.get(); }
  void* Context() const { return mContext.get(); }

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video mVideo;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> mHandle;
  std::unique_ptr<void, void (*)(void*)> mContext;
};

}  // namespace Quarrow
