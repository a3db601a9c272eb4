#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <csignal>
#include <cstdlib>
#include <functional>

#include "engine/host/offscreen_canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/battle/balls/shoot_manager.h"
#include "support/test_world.h"
#include "tools/balance/balance_validator.h"
#include "workbench/subject.h"
#include "workbench/window/inspector.h"
#include "workbench/window/workbench_window.h"

namespace Quarrow::Workbench {
namespace {

using GameCore::Manager::BalanceValidator;

TEST(WorkbenchDrawing, OpensOnTheGameSceneAndDrawsItsPanels) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  std::signal(SIGTERM, SIG_DFL);
  const OffscreenCanvas driverHolder;  // Were SDL to unload the driver, it would seem to leak.
  const Log::Listener listener(
      [](const Log::Line& line) { EXPECT_NE(line.level, Log::Level::Error) << line.text; });

  WorkbenchWindow window;
  std::raise(SIGTERM);  // It closes after one frame.
  window.Run();
  EXPECT_TRUE(Object::Find(kToolsObject));
  EXPECT_LT(World::Current().screen.size.x, World::Current().screen.size.y);
}

// The inspector's panel in Dear ImGui without a window, driven by a pointer and keys as a
// designer's are. It is tall enough that every setting of an object shows.
class InspectorPanel {
 public:
  explicit InspectorPanel(Object& object, Draft& draft) : mObject(object), mDraft(draft) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {900, 4000};
    io.DeltaTime = 1.f / 60;
    io.KeyMap[ImGuiKey_Enter] = kEnter;
    io.KeyMap[ImGuiKey_Escape] = kEscape;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
  }
  ~InspectorPanel() { ImGui::DestroyContext(); }
  InspectorPanel(const InspectorPanel&) = delete;
  InspectorPanel& operator=(const InspectorPanel&) = delete;

  // Over the box of a setting of one of the object's components.
  void PointAt(const Component& component, const char* setting) {
    const ImGuiID box = BoxOf(component, setting);
    for (float y = 0; y < ImGui::GetIO().DisplaySize.y; y += 4) {
      ImGui::GetIO().MousePos = {kBoxesX, y};
      Frame();
      if (ImGui::GetCurrentContext()->HoveredId == box) return;
    }
    FAIL() << "No box shows " << setting;
  }

  // A Ctrl+click makes the box take typing, one key a frame.
  void Type(std::string_view text) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyCtrl = io.MouseDown[0] = true;
    Frame();
    io.KeyCtrl = io.MouseDown[0] = false;
    Frame();
    for (const char key : text) {
      io.AddInputCharacter(key);
      Frame();
    }
  }

  void Press(int key) {
    ImGui::GetIO().KeysDown[key] = true;
    Frame();
    ImGui::GetIO().KeysDown[key] = false;
    Frame();
  }

  void Drag(float by) {
    ImGuiIO& io = ImGui::GetIO();
    io.MouseDown[0] = true;
    for (int step = 0; step <= kDragSteps; ++step) {
      Frame();
      io.MousePos.x += by / kDragSteps;
    }
    io.MouseDown[0] = false;
    Frame();
  }

  static constexpr int kEnter = 1, kEscape = 2;  // The keys' places in the key map.

 private:
  static constexpr float kBoxesX = 700;  // Right of the settings' names.
  static constexpr int kDragSteps = 50;

  void Begin() {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("inspector", nullptr, ImGuiWindowFlags_NoDecoration);
  }

  void Frame() {
    Begin();
    InspectObject(mObject, mDraft);
    ImGui::End();
    ImGui::Render();
  }

  // As the inspector names it: within its component, and within that, its setting.
  ImGuiID BoxOf(const Component& component, const char* setting) {
    Begin();
    ImGui::PushID(&component);
    ImGui::PushID(setting);
    const ImGuiID box = ImGui::GetID("##");
    ImGui::PopID();
    ImGui::PopID();
    ImGui::End();
    ImGui::EndFrame();
    return box;
  }

  Object& mObject;
  Draft& mDraft;
};

template <class T>
Component& First() {
  const Ref<T> found = FindFirst<T>();
  if (!found) throw Error("There is none");
  return *found;
}

std::string ValueOf(Component& component, const char* setting, Draft& draft) {
  const ComponentSubject subject(component, draft);
  return subject.Read(*subject.description.FindSetting(setting)).text;
}

// A number typed in goes to the setting as it stands once the designer has finished with Return,
// and not before, so one outside the limits is refused with their error and the value stays. Escape
// leaves it as it was.
TEST(Inspector, ANumberTypedOutsideItsLimitsIsRefusedWithTheirErrorAndChangesNothing) {
  struct Case {
    Component& (*component)();
    const char* setting;
    std::string_view typed;
    int finish;
    std::string after;
    std::string error;  // None when taken.
  };
  constexpr int kEnter = InspectorPanel::kEnter;
  const Case cases[] = {
      {First<ShootManager>, "startBulletNums", "1000", kEnter, "6",
       "ShootManager on 'ShootManager': ShootManager.startBulletNums lies from 1 to 100, so it "
       "cannot be 1000"},
      {First<ShootManager>, "startBulletNums", "0", kEnter, "6",
       "ShootManager on 'ShootManager': ShootManager.startBulletNums lies from 1 to 100, so it "
       "cannot be 0"},
      {First<ShootManager>, "startBulletNums", "100", kEnter, "100", ""},
      {First<BalanceValidator>, "dpsGrowthRate", "1000", kEnter, "1",
       "BalanceValidator on 'Tools': BalanceValidator.dpsGrowthRate lies from 0.01 to 10, so it "
       "cannot be 1000"},
      // On the way, "0" lies outside.
      {First<BalanceValidator>, "dpsGrowthRate", "0.05", kEnter, "0.05", ""},
      {First<BalanceValidator>, "dpsGrowthRate", "7", InspectorPanel::kEscape, "1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0} typed {1}", c.setting, c.typed));
    Draft draft;
    TestWorld world(draft.Begin(Mode::Edit));
    world.Step();
    Component& component = c.component();
    const std::string shipped = ValueOf(component, c.setting, draft);
    InspectorPanel panel(component.Owner(), draft);
    panel.PointAt(component, c.setting);
    panel.Type(c.typed);
    EXPECT_EQ(ValueOf(component, c.setting, draft), shipped);
    panel.Press(c.finish);
    EXPECT_EQ(ValueOf(component, c.setting, draft), c.after);
    const std::vector<std::string> errors = world.TakeErrors();
    EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector{c.error});
  }
}

TEST(Inspector, ADragKeepsToTheLimits) {
  Draft draft;
  TestWorld world(draft.Begin(Mode::Edit));
  world.Step();
  Component& validator = First<BalanceValidator>();
  InspectorPanel panel(validator.Owner(), draft);
  for (const auto& [by, reached] : {std::pair{5000.f, "10"}, {-10000.f, "0.01"}}) {
    panel.PointAt(validator, "dpsGrowthRate");
    panel.Drag(by);
    EXPECT_EQ(ValueOf(validator, "dpsGrowthRate", draft), reached);
  }
}

}  // namespace
}  // namespace Quarrow::Workbench
