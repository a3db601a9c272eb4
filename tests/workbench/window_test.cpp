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
#include "workbench/window/browser.h"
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

// The browser and the inspector's panel in Dear ImGui without a window, laid out as the workbench
// lays them out and driven by a pointer and keys as a designer's are. It is tall enough that every
// setting of an object shows, and every object at the top of the scene.
class InspectorPanel {
 public:
  explicit InspectorPanel(Object& object, Draft& draft) : mDraft(draft) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {900, 4000};
    io.DeltaTime = 1.f / 60;
    io.MouseDoubleClickTime = 0;  // Clicks come faster than a designer's, and none is a double one.
    io.KeyMap[ImGuiKey_Enter] = kEnter;
    io.KeyMap[ImGuiKey_Escape] = kEscape;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsAlpha8(&pixels, &width, &height);
    mBrowser.Select(object);
  }
  ~InspectorPanel() { ImGui::DestroyContext(); }
  InspectorPanel(const InspectorPanel&) = delete;
  InspectorPanel& operator=(const InspectorPanel&) = delete;

  // Over the box of a setting of one of the object's components, or of one axis of the object's
  // own vector, such as its position.
  void PointAt(const Component& component, const char* setting) {
    PointAt(BoxOf(&component, setting, {}), kBoxesX);
  }
  void PointAt(const char* property, int axis) {
    PointAt(BoxOf(nullptr, property, axis), kAxesX[axis]);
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

  void Click(ImVec2 at) {
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = at;
    io.MouseDown[0] = true;
    Frame();
    io.MouseDown[0] = false;
    Frame();
  }

  // Where a click in the browser's tree selects `object`, which is not selected, found by clicking
  // down the tree. The selection is left as it was.
  ImVec2 PlaceInTree(Object& object) {
    const Ref<Object> selected = mBrowser.SelectedObject();
    ImGuiIO& io = ImGui::GetIO();
    ImVec2 at{kTreeX, 0};
    while (at.y < io.DisplaySize.y && mBrowser.SelectedObject().Get() != &object) {
      at.y += kTreeStep;
      Click(at);
    }
    EXPECT_EQ(mBrowser.SelectedObject().Get(), &object) << "The tree does not show it";
    mBrowser.Select(*selected);
    Frame();
    return at;
  }

  // Right of the tree and below every setting.
  inline static const ImVec2 kEmptySpace{700, 3990};
  static constexpr int kEnter = 1, kEscape = 2;  // The keys' places in the key map.

  Ref<Object> Shown() { return mBrowser.SelectedObject(); }

 private:
  static constexpr float kBrowserWidth = 300;
  static constexpr float kTreeX = 150, kTreeStep = 6;
  static constexpr float kBoxesX = 700;  // Right of the settings' names.
  static constexpr float kAxesX[] = {590, 700, 810};
  static constexpr int kDragSteps = 50;

  void PointAt(ImGuiID box, float x) {
    for (float y = 0; y < ImGui::GetIO().DisplaySize.y; y += 4) {
      ImGui::GetIO().MousePos = {x, y};
      Frame();
      if (ImGui::GetCurrentContext()->HoveredId == box) return;
    }
    FAIL() << "No box shows it";
  }

  void Begin() {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("panels", nullptr, ImGuiWindowFlags_NoDecoration);
  }

  void Frame() {
    Begin();
    ImGui::BeginChild("browser", {kBrowserWidth, 0});
    mBrowser.Draw();
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("inspector");
    if (const Ref<Object> shown = mBrowser.SelectedObject()) InspectObject(*shown, mDraft);
    ImGui::EndChild();
    ImGui::End();
    ImGui::Render();
  }

  // As the inspector names it: within its component, and within that, its setting; or within the
  // object's property, its axis.
  ImGuiID BoxOf(const Component* component, const char* setting, std::optional<int> axis) {
    Begin();
    ImGui::BeginChild("inspector");
    if (component) ImGui::PushID(component);
    ImGui::PushID(setting);
    if (axis) ImGui::PushID(*axis);
    const ImGuiID box = ImGui::GetID("##");
    if (axis) ImGui::PopID();
    ImGui::PopID();
    if (component) ImGui::PopID();
    ImGui::EndChild();
    ImGui::End();
    ImGui::EndFrame();
    return box;
  }

  Draft& mDraft;
  Browser mBrowser;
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

// Types `typed` into the setting's box in a fresh world and leaves the box with the key `finish`.
// Nothing changes before that; then the setting reads `after`, and `error` is all that is logged.
void ExpectTyped(Component& (*of)(), const char* setting, std::string_view typed, int finish,
                 const std::string& after, const std::string& error) {
  SCOPED_TRACE(Format("{0} typed {1}", setting, typed));
  Draft draft;
  TestWorld world(draft.Begin(Mode::Edit));
  world.Step();
  Component& component = of();
  const std::string shipped = ValueOf(component, setting, draft);
  InspectorPanel panel(component.Owner(), draft);
  panel.PointAt(component, setting);
  panel.Type(typed);
  EXPECT_EQ(ValueOf(component, setting, draft), shipped);
  panel.Press(finish);
  EXPECT_EQ(ValueOf(component, setting, draft), after);
  EXPECT_EQ(world.TakeErrors(), error.empty() ? std::vector<std::string>{} : std::vector{error});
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
  for (const Case& c : cases)
    ExpectTyped(c.component, c.setting, c.typed, c.finish, c.after, c.error);
}

// Typed text is read as a content file's text is: a number that the setting's type holds is taken,
// and anything else is refused with one error that names the setting and the text as typed.
TEST(Inspector, ATypedNumberIsReadAsAContentFileReadsIt) {
  struct Case {
    Component& (*component)();
    const char* setting;
    std::string_view typed;
    std::string after;
    std::string error;  // None when taken.
  };
  const std::string whole =
      "ShootManager on 'ShootManager': ShootManager.startBulletNums: expected a whole number, not ";
  const std::string fitting =
      "ShootManager on 'ShootManager': ShootManager.startBulletNums: expected a whole number from "
      "-2147483648 to 2147483647, not ";
  const std::string number =
      "BalanceValidator on 'Tools': BalanceValidator.dpsGrowthRate: expected a number, not ";
  const Case cases[] = {
      {First<ShootManager>, "startBulletNums", "2.5", "6", whole + "'2.5'"},
      {First<ShootManager>, "startBulletNums", "1e2", "6", whole + "'1e2'"},
      {First<ShootManager>, "startBulletNums", "7x", "6", whole + "'7x'"},
      {First<ShootManager>, "startBulletNums", "abc", "6", whole + "'abc'"},
      {First<ShootManager>, "startBulletNums", "99999999999", "6", fitting + "'99999999999'"},
      {First<ShootManager>, "startBulletNums", "2147483648", "6", fitting + "'2147483648'"},
      {First<ShootManager>, "startBulletNums", " +42 ", "42", ""},
      {First<BalanceValidator>, "dpsGrowthRate", "nan", "1", number + "'nan'"},
      {First<BalanceValidator>, "dpsGrowthRate", "inf", "1", number + "'inf'"},
      {First<BalanceValidator>, "dpsGrowthRate", "1e400", "1", number + "'1e400'"},
      {First<BalanceValidator>, "dpsGrowthRate", "2.5.1", "1", number + "'2.5.1'"},
      {First<BalanceValidator>, "dpsGrowthRate", "25e-1", "2.5", ""},
  };
  for (const Case& c : cases) {
    ExpectTyped(c.component, c.setting, c.typed, InspectorPanel::kEnter, c.after, c.error);
  }
}

// Each axis of a vector has a box of its own, read the same way.
TEST(Inspector, EachAxisOfAVectorIsTypedOnItsOwn) {
  Draft draft;
  TestWorld world(draft.Begin(Mode::Edit));
  world.Step();
  Object& tools = *Object::Find(kToolsObject);
  const Vec3 before = tools.LocalPosition();
  InspectorPanel panel(tools, draft);
  panel.PointAt("position", 1);
  panel.Type("2.5");
  panel.Press(InspectorPanel::kEnter);
  EXPECT_EQ(tools.LocalPosition(), Vec3(before.x, 2.5f, before.z));
  EXPECT_EQ(world.TakeErrors(), std::vector<std::string>{});

  panel.PointAt("position", 2);
  panel.Type("7x");
  panel.Press(InspectorPanel::kEnter);
  EXPECT_EQ(tools.LocalPosition(), Vec3(before.x, 2.5f, before.z));
  EXPECT_EQ(world.TakeErrors(),
            std::vector<std::string>{"'Tools': position: expected a number, not '7x'"});
}

// A typed number counts however the designer leaves its box, but with Escape, and it goes to the
// setting that it was typed into even when another object is chosen in the tree.
TEST(Inspector, ATypedNumberCountsHoweverItsBoxIsLeftButByEscape) {
  enum class Leave { Return, Escape, ByAnotherObject, ByEmptySpace };
  struct Case {
    Leave leave;
    std::string_view typed;
    std::string after;
    std::string error;  // None when taken.
  };
  const std::string limits =
      "ShootManager on 'ShootManager': ShootManager.startBulletNums lies from 1 to 100, so it "
      "cannot be 1000";
  const std::string unread =
      "ShootManager on 'ShootManager': ShootManager.startBulletNums: expected a whole number, not "
      "'2.5'";
  const Case cases[] = {
      {Leave::Return, "50", "50", ""},
      {Leave::Escape, "50", "6", ""},
      {Leave::ByAnotherObject, "50", "50", ""},
      {Leave::ByEmptySpace, "50", "50", ""},
      {Leave::ByAnotherObject, "2.5", "6", unread},
      {Leave::ByEmptySpace, "1000", "6", limits},
      {Leave::Escape, "1000", "6", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("leaving {0} typed as {1}", static_cast<int>(c.leave), c.typed));
    Draft draft;
    TestWorld world(draft.Begin(Mode::Edit));
    world.Step();
    Component& shooter = First<ShootManager>();
    Object& tools = *Object::Find(kToolsObject);
    InspectorPanel panel(tools, draft);
    const ImVec2 shooterInTree = panel.PlaceInTree(shooter.Owner());
    panel.Click(shooterInTree);
    const ImVec2 toolsInTree = panel.PlaceInTree(tools);
    panel.PointAt(shooter, "startBulletNums");
    panel.Type(c.typed);
    EXPECT_EQ(ValueOf(shooter, "startBulletNums", draft), "6");
    switch (c.leave) {
      case Leave::Return:
        panel.Press(InspectorPanel::kEnter);
        break;
      case Leave::Escape:
        panel.Press(InspectorPanel::kEscape);
        break;
      case Leave::ByAnotherObject:
        panel.Click(toolsInTree);
        EXPECT_EQ(panel.Shown().Get(), &tools);
        break;
      case Leave::ByEmptySpace:
        panel.Click(InspectorPanel::kEmptySpace);
        EXPECT_EQ(panel.Shown().Get(), &shooter.Owner());
        break;
    }
    EXPECT_EQ(ValueOf(shooter, "startBulletNums", draft), c.after);
    const std::vector<std::string> errors = world.TakeErrors();
    EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector{c.error});

    // The box is a drag again.
    if (c.leave == Leave::ByAnotherObject) panel.Click(shooterInTree);
    panel.PointAt(shooter, "startBulletNums");
    panel.Drag(-5000);
    EXPECT_EQ(ValueOf(shooter, "startBulletNums", draft), "1");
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
