/*
 * Translates one SDL event at a time into posts on Input, which keeps them until its next frame
 * begins. Mouse and finger positions are both reduced to a share of the window, then flipped and
 * scaled to pixels from the bottom left.
 */
#include "engine/host/window_events.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace Quarrow {
namespace {

using Kind = PointerEvent::Kind;

constexpr int kMouse = -1;
// Leaves 31 bits, so the result fits an int and is never negative, and cannot equal kMouse.
constexpr SDL_FingerID kFingerMask = 0x7FFFFFFF;  // Keeps every finger apart from the mouse.

constexpr std::array<std::pair<SDL_Keycode, Key>, 5> kKeys{{{SDLK_SPACE, Key::Space},
                                                            {SDLK_j, Key::J},
                                                            {SDLK_BACKSPACE, Key::Backspace},
                                                            {SDLK_RETURN, Key::Return},
                                                            {SDLK_KP_ENTER, Key::Return}}};

void PostKey(const SDL_KeyboardEvent& event, Input& input) {
  for (const auto& [code, key] : kKeys) {
    // A held key sends repeated key-down events. Only Backspace lets them through, so holding it
    // goes on deleting while the other keys count once a press.
    if (code == event.keysym.sym && (!event.repeat || key == Key::Backspace)) input.PostKey(key);
  }
}

}  // namespace

void PostToInput(const SDL_Event& event, Vec2 sizeInPoints, Vec2 sizeInPixels, Input& input) {
  // SDL measures from the top left.
  const auto toPixels = [&](Vec2 share) { return Vec2(share.x, 1 - share.y) * sizeInPixels; };
  // The mouse comes in points. In a window of 540 by 960 points and 1080 by 1920 pixels, (270,
  // 240) is the share (0.5, 0.25), which becomes (540, 1440).
  const auto postMouse = [&](Kind kind, int x, int y, float wheel = 0) {
    input.Post({kind, toPixels(Vec2(x, y) / sizeInPoints), kMouse, wheel});
  };
  // SDL gives fingers as shares of the window already, so there is no division by its size.
  const auto postFinger = [&](Kind kind) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    input.Post({.kind = kind,
                .position = toPixels({finger.x, finger.y}),
                .pointer = static_cast<int>(finger.fingerId & kFingerMask),
                .isFinger = true});
  };

  switch (event.type) {
    case SDL_MOUSEMOTION:
      return postMouse(Kind::Move, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return postMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x,
                       event.button.y);
    case SDL_MOUSEWHEEL:
      return postMouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY);
    case SDL_FINGERDOWN:
      return postFinger(Kind::Down);
    case SDL_FINGERMOTION:
      return postFinger(Kind::Move);
    case SDL_FINGERUP:
      return postFinger(Kind::Up);
    case SDL_KEYDOWN:
      return PostKey(event.key, input);
    case SDL_TEXTINPUT:
      return input.PostText(event.text.text);
    case SDL_WINDOWEVENT:
      // Carries no position or pointer number: Input accepts a Cancel whatever pointer is down,
      // and fills in the last position itself.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Post({Kind::Cancel});
      return;
    default:
      return;
  }
}

}  // namespace Quarrow
