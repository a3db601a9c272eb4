// The game's world fixture with the tools at hand.
#pragma once

#include <gmock/gmock.h>

#include "support/game/game_world.h"
#include "tools/components.h"

namespace Quarrow {

class ToolsWorld : public GameWorld {
 public:
  using Lines = std::vector<std::string>;

  ToolsWorld() { RegisterToolComponents(); }

  template <class T>
  static Ref<T> Add() {
    return Object::Create("Tool")->Add<T>();
  }

  // What is logged during `action`, a warning behind "? " and an error behind "! ". The errors
  // count as taken.
  Lines LogOf(const std::function<void()>& action) {
    constexpr const char* kMarks[] = {"", "? ", "! "};
    Lines lines;
    const Log::Listener listener([&](const Log::Line& line) {
      lines.push_back(kMarks[static_cast<int>(line.level)] + line.text);
    });
    action();
    TakeErrors();
    return lines;
  }
};

}  // namespace Quarrow
