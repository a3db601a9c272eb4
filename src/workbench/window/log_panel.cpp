/*
 * Keeps the latest log lines in memory and draws them in colour. The listener, set up in the
 * constructor, hands each line to Add, which prints and stores it; drawing, clearing and copying
 * then work on that one store.
 */
#include "workbench/window/log_panel.h"

#include <imgui.h>

namespace Quarrow::Workbench {
namespace {

constexpr int kMostLines = 1000;

ImVec4 ColorOf(Log::Level level) {
  if (level == Log::Level::Info) return ImGui::GetStyleColorVec4(ImGuiCol_Text);
  // A level that is neither Info nor Warning gets the red.
  return level == Log::Level::Warning ? ImColor(0xFF, 0xC5, 0x3D) : ImColor(0xFF, 0x6B, 0x57);
}

}  // namespace

// The listener is declared after the lines, so they exist before it can add any and are destroyed
// after it.
LogPanel::LogPanel() : mListener([this](const Log::Line& line) { Add(line); }) {}

void LogPanel::Draw() {
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted("日志");
  ImGui::SameLine();
  if (ImGui::Button("清空")) mLines.clear();
  ImGui::SameLine();
  if (ImGui::Button("复制")) CopyToClipboard();

  ImGui::BeginChild("lines", {}, true);
  for (const Log::Line& line : mLines) {
    ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(line.level));
    ImGui::PushTextWrapPos();
    ImGui::TextUnformatted(line.text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
  }
  // It follows new lines, unless the designer has scrolled back.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
}

void LogPanel::Add(const Log::Line& line) {
  Log::Print(line);
  mLines.push_back(line);
  // The 1001st line pushes out the oldest, so at most 1000 remain.
  if (mLines.size() > kMostLines) mLines.pop_front();
}

void LogPanel::CopyToClipboard() const {
  std::string text;
  for (const Log::Line& line : mLines) text += line.text + "\n";
  ImGui::SetClipboardText(text.c_str());
}

}  // namespace Quarrow::Workbench
