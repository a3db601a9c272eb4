// A test world with a canvas on a screen of the reference size, where a unit is a pixel.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "support/test_world.h"

namespace Quarrow {

class CanvasWorld : public TestWorld {
 public:
  Ref<Object> Show(std::string_view yaml) { return Spawn(yaml, canvas); }

  void Resize(Vec2 screenSize) {
    GetWorld().screen.size = screenSize;
    Step();
  }

  const Ref<Object> canvas = Spawn("{RectTransform: , Canvas: , CanvasScaler: }");
};

template <class T>
Ref<T> Part(Ref<Object> top, std::string_view path = "") {
  return top->FindChild(path)->Get<T>();
}

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

}  // namespace Quarrow
