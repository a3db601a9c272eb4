/*
 * Lays the panels out beside the game and switches between editing, playing and showing a
 * template. The panels do not switch worlds themselves: they leave a request in mNextMode, and
 * BetweenFrames carries it out, starting the world first and furnishing it after. The draft is
 * shared by the toolbar, the inspector and each new world.
 */
#include "workbench/window/workbench_window.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/guard.h"
#include "engine/scene/resources.h"
#include "workbench/gizmos.h"
#include "workbench/template_stage.h"
#include "workbench/window/inspector.h"

namespace Quarrow::Workbench {
namespace {

constexpr char kBackdrop[] = "Workbench/Backdrop";

constexpr Vec2 kWindowSize{1600, 960};
constexpr float kGameAspect = 9.f / 16;
constexpr float kLargestGameShare = 0.5f;  // Of the window's width.
constexpr float kBrowserShare = 0.32f;     // Of the panels' width.
constexpr float kLogShare = 0.3f;          // Of the window's height.

const char* HintFor(Mode mode) {
  if (mode == Mode::Edit) return "更改会带入试玩，直到工作台关闭。";
  if (mode == Mode::Play) return "正在用临时存档试玩，对对象的更改随试玩结束。";
  return "这是模板的副本。要保留更改，请复制它的设置。";
}

}  // namespace

WorkbenchWindow::WorkbenchWindow()
    : mHost({.title = "Quarrow 工作台", .largestSize = kWindowSize}, {}), mGui(mHost.GetWindow()) {}

Vec2 WorkbenchWindow::ScreenSize(Vec2 windowSize) const {
  // At 1600 by 960 the height allows 540 and half the width 800, so the result is 540. At 800 by
  // 960 the half, 400, is the smaller.
  const float width = std::min(windowSize.y * kGameAspect, windowSize.x * kLargestGameShare);
  return {std::ceil(width), windowSize.y};
}

void WorkbenchWindow::BetweenFrames() {
  // The exchange clears the request, so one choice starts one world. Starting it while the panels
  // are being drawn would replace the objects that they are going through.
  if (const std::optional<Mode> mode = std::exchange(mNextMode, std::nullopt)) {
    mHost.StartWorld(mDraft.Begin(*mode));
    // Furnish raises when a template is missing or malformed, and by then the new world has
    // already started.
    Guard(nullptr, [this] { Furnish(); });
  }
  // Set at each call, and after any change of world, so that the gizmos get the selection as found
  // in the current one.
  Gizmos::Current().selected = mBrowser.SelectedObject();
}

void WorkbenchWindow::Furnish() {
  mBrowser.ListContent();
  // The copy takes over the selection, so the inspector shows it at once.
  if (mDraft.CurrentMode() == Mode::Template) mBrowser.Select(*ShowTemplate(mTemplatePath));
  if (mDraft.CurrentMode() == Mode::Edit) {
    Instantiate(Resources::LoadTemplate(kBackdrop))->KeepAcrossLoads();
  }
}

void WorkbenchWindow::Draw() {
  mGui.BeginFrame();
  const Vec2 window = mHost.GetWindow().SizeInPoints();
  const float left = ScreenSize(window).x;
  ImGui::SetNextWindowPos({left, 0});
  ImGui::SetNextWindowSize({window.x - left, window.y});
  ImGui::Begin("panels", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  DrawToolbar();

  // A negative height ends a child window that far above the bottom: in a window 960 high, 288 are
  // left for the log.
  const float aboveLog = -window.y * kLogShare;
  ImGui::BeginChild("browser", {(window.x - left) * kBrowserShare, aboveLog}, true);
  DrawBrowser();
  ImGui::EndChild();
  ImGui::SameLine();
  // A width of zero takes what the browser leaves.
  ImGui::BeginChild("inspector", {0, aboveLog}, true);
  DrawInspector();
  ImGui::EndChild();
  mLog.Draw();

  ImGui::End();
  mGui.EndFrame();
}

// Either mode begins afresh when it is chosen again, and so reads the content files again.
void WorkbenchWindow::DrawToolbar() {
  const Mode mode = mDraft.CurrentMode();
  // In template mode neither button is marked, and either one leads out of it.
  if (ImGui::RadioButton("编辑", mode == Mode::Edit)) mNextMode = Mode::Edit;
  ImGui::SameLine();
  if (ImGui::RadioButton("试玩", mode == Mode::Play)) mNextMode = Mode::Play;
  ImGui::SameLine();
  ImGui::BeginDisabled(!mDraft.HasChanges());
  if (ImGui::Button("放弃更改")) {
    mDraft.DiscardChanges();
    // The running world still has the changes in it, so the same mode is begun again. In template
    // mode this shows mTemplatePath once more.
    mNextMode = mode;
  }
  ImGui::EndDisabled();
  ImGui::SameLine();
  ImGui::TextDisabled("%s", HintFor(mode));
}

void WorkbenchWindow::DrawBrowser() {
  if (const std::optional<std::string> opened = mBrowser.Draw()) {
    // The path has to be kept, since Furnish reads it only when the mode begins.
    mTemplatePath = *opened;
    mNextMode = Mode::Template;
  }
}

void WorkbenchWindow::DrawInspector() {
  // An asset goes first; SelectedObject answers nothing while one is chosen.
  if (const auto& asset = mBrowser.SelectedAsset()) {
    InspectAsset(*asset->kind, asset->path, mDraft);
  } else if (const Ref<Object> object = mBrowser.SelectedObject()) {
    InspectObject(*object, mDraft);
  }
}

}  // namespace Quarrow::Workbench
