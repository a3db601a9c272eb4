/*
 * Sets Dear ImGui up on the window, feeds it SDL events and draws its frames over OpenGL.
 * TakeEvent passes events on as they come, except key releases, which wait in a list until
 * EndFrame. BeginFrame and EndFrame enclose all the drawing of widgets, and TakeEvent's answer
 * tells the caller whether the panels claim an event.
 */
#include "workbench/window/gui.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>
#include <utility>

#include "engine/core/error.h"
#include "engine/graphics/text/font.h"

namespace Quarrow::Workbench {
namespace {

constexpr float kFontSize = 17;

// For the ticks, crosses, stars and arrows in the tools' reports; from the package
// fonts-dejavu-core.
constexpr const char* kSymbolFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Pairs of first and last character, both included, ended by a zero. The atlas keeps the pointer
// and not a copy, so the array has to live at least until the atlas is built.
constexpr ImWchar kSymbols[] = {0x2190, 0x27BF, 0xFE0F, 0xFE0F, 0};

void LoadFonts(ImFontAtlas& atlas) {
  ImFontConfig config;
  config.OversampleH = 1;  // Or some twenty thousand characters would not fit one texture.
  config.PixelSnapH = true;
  ImFont* font = atlas.AddFontFromFileTTF(Font::kFallbackFile, kFontSize, &config,
                                          atlas.GetGlyphRangesChineseFull());
  // From here on glyphs are added to the font before, so the Chinese font has to be loaded first.
  // Text then finds both sets in one font.
  config.MergeMode = true;
  atlas.AddFontFromFileTTF(kSymbolFontFile, kFontSize, &config, kSymbols);
  atlas.Build();
  // Remapping works only on a font that is built, so it comes after Build.
  font->AddRemapChar(u'✅', u'✔');
  font->AddRemapChar(u'❌', u'✘');
}

// The game's own palette.
void SetStyle(ImGuiStyle& style) {
  const ImColor ink(0x24, 0x1B, 0x4A), night(0x33, 0x30, 0x7A), dusk(0x4B, 0x47, 0xA8),
      violet(0x7B, 0x5C, 0xFF), gold(0xFF, 0xC5, 0x3D), cream(0xFF, 0xF6, 0xE0),
      slate(0x8D, 0x93, 0xB8), deepInk(0x19, 0x12, 0x36);
  // Parts that no call lists keep Dear ImGui's default colour.
  const auto paint = [&style](ImColor color, std::initializer_list<ImGuiCol> parts) {
    for (const ImGuiCol part : parts) style.Colors[part] = color;
  };
  paint(deepInk, {ImGuiCol_WindowBg, ImGuiCol_PopupBg, ImGuiCol_ScrollbarBg});
  paint(ink, {ImGuiCol_ChildBg});
  paint(night, {ImGuiCol_FrameBg, ImGuiCol_Tab});
  paint(dusk, {ImGuiCol_Button, ImGuiCol_Header, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive,
               ImGuiCol_ScrollbarGrab, ImGuiCol_Border, ImGuiCol_Separator});
  paint(violet, {ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive, ImGuiCol_HeaderHovered,
                 ImGuiCol_HeaderActive, ImGuiCol_TabHovered, ImGuiCol_TabActive,
                 ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive});
  paint(gold, {ImGuiCol_CheckMark});
  paint(cream, {ImGuiCol_Text});
  paint(slate, {ImGuiCol_TextDisabled});
  style.ChildRounding = style.FrameRounding = style.PopupRounding = style.GrabRounding = 4;
  style.WindowBorderSize = 0;
  style.IndentSpacing = 14;
}

}  // namespace

Gui::Gui(const Window& window) {
  // Checked ahead of loading, so that the error names the missing file; Dear ImGui itself would
  // stop at an assertion.
  for (const std::string file : {Font::kFallbackFile, kSymbolFontFile}) {
    if (!std::filesystem::exists(file)) throw Error("工作台需要字体 " + file);
  }
  ImGui::CreateContext();
  // Without a file name, Dear ImGui neither reads nor writes its layout on disk.
  ImGui::GetIO().IniFilename = nullptr;
  LoadFonts(*ImGui::GetIO().Fonts);
  SetStyle(ImGui::GetStyle());
  ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.Context());
  if (!ImGui_ImplOpenGL3_Init("#version 300 es")) throw Error("工作台的界面无法使用 OpenGL");
}

Gui::~Gui() {
  // The back ends keep their state in the context, so they go before it.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

// Moves and releases always reach the game, so that a drag that ends over a panel does end.
bool Gui::TakeEvent(const SDL_Event& event) {
  if (event.type == SDL_KEYUP) {
    mKeyReleases.push_back(event);
  } else {
    ImGui_ImplSDL2_ProcessEvent(&event);
  }
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEWHEEL:
      // Dear ImGui works these flags out in NewFrame, so the answer rests on the panels as they
      // stood in the latest frame.
      return ImGui::GetIO().WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_TEXTINPUT:
      return ImGui::GetIO().WantCaptureKeyboard;
    default:
      return false;
  }
}

bool Gui::WantsText() const { return ImGui::GetIO().WantTextInput; }

void Gui::BeginFrame() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();

  // The back end asks for the desktop's pointer, and that answer lags when the pointer has jumped,
  // as it does over a remote display.
  if (SDL_GetMouseFocus()) {
    // This has to come after the back end's NewFrame, which sets a position of its own, and before
    // ImGui::NewFrame, which uses it.
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    ImGui::GetIO().MousePos = ImVec2(x, y);
  }
  ImGui::NewFrame();
}

void Gui::EndFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // If a key goes down and up before one frame, that frame sees it down and the next sees it up.
  // The exchange empties the list, so a release is delivered once.
  for (const SDL_Event& release : std::exchange(mKeyReleases, {})) {
    ImGui_ImplSDL2_ProcessEvent(&release);
  }
}

}  // namespace Quarrow::Workbench
