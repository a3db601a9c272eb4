// A component that writes down its hooks and runs whatever a test hangs on them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "support/test_world.h"

namespace Quarrow {

struct Diary final : Service {
  static void Write(std::string entry) {
    World::Current().Get<Diary>().entries.push_back(std::move(entry));
  }

  // All since the last call, joined with blanks.
  static std::string Take() {
    return Join(std::exchange(World::Current().Get<Diary>().entries, {}), " ");
  }

  std::vector<std::string> entries;
};

struct Probe final : Component {
  static Ref<Probe> Named(std::string name, Ref<Object> parent = {}) {
    return Object::Create(std::move(name), parent)->Add<Probe>();
  }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFixedStep() override { Note("step"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnQuit() override { Note("quit"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& hook) {
    Diary::Write(Owner().Name() + "." + hook);
    if (on.contains(hook)) on[hook]();
  }

  std::map<std::string, std::function<void()>> on;
};

}  // namespace Quarrow
