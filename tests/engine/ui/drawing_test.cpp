/*
 * Renders small scenes into a bitmap and compares single pixels, counts of a colour or the number
 * of draw calls. Draw shows a template on the canvas and takes the picture that At and CountOf
 * then read, so these refer to the latest picture. Tests of world objects spawn them with a camera
 * of their own and take the picture directly. Pure colours are used so that a pixel tells which
 * object it came from.
 */
#include <algorithm>

#include "canvas_world.h"
#include "engine/host/offscreen_canvas.h"

namespace Quarrow {
namespace {

constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kNothing{0, 0, 0};

// Drawn through real GL at a quarter of the reference size.
class UIDrawing : public testing::Test {
 protected:
  UIDrawing() {
    world.Resize({270, 480});
    // A red square whose inner half, from 25 to 75, is green. Stretched over a width, a quarter is
    // red on either side.
    world.WriteContent("Framed.svg", R"(
      <svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
        <rect width="100" height="100" fill="#FF0000"/>
        <rect x="25" y="25" width="50" height="50" fill="#00FF00"/>
      </svg>)");
  }

  void Draw(std::string_view yaml) {
    // The last template is hidden first, so that its pixels don't show up in the next picture.
    if (shown) shown->SetActive(false);
    shown = world.Show(yaml);
    picture = screen.Draw();
  }

  // In canvas units from the middle.
  Color32 At(int x, int y) const { return picture.At((540 + x) / 4, (960 + y) / 4); }
  long CountOf(Color32 color) const { return std::ranges::count(picture.pixels, color); }

  CanvasWorld world;
  OffscreenCanvas screen;
  Ref<Object> shown;
  Bitmap picture;
};

// The half widths are 300, 200 and 100, so the points at 0, 150 and 250 each lie on a different
// topmost object. The model has to be drawn in its place among the images, not before or after
// them.
TEST_F(UIDrawing, LaterObjectsCoverEarlierOnesModelsIncluded) {
  Draw(R"(
    children:
      Back: {RectTransform: {size: 600}, Image: {color: "#FF0000"}}
      Model:
        scale: 400
        MeshFilter: {mesh: {shapes: [{box: 1}]}}
        MeshRenderer: {material: {shader: Sprite, _Color: "#00FF00"}}
      Front: {RectTransform: {size: 200}, Image: {color: "#0000FF"}})");
  EXPECT_EQ(At(0, 0), kBlue);
  EXPECT_EQ(At(150, 0), kGreen);
  EXPECT_EQ(At(250, 0), kRed);
}

TEST_F(UIDrawing, ClipsAndGroupsNestAndEndWithTheirObjects) {
  Draw(R"(
    children:
      Outer:
        RectTransform: {size: [200, 800]}
        ClipRect:
        CanvasGroup: {alpha: 0.5}
        children:
          Inner:
            RectTransform: {size: [800, 200]}
            ClipRect:
            CanvasGroup: {alpha: 0.5}
            children: {Large: {RectTransform: {size: 1000}, Image: }}
      After: {RectTransform: {position: 300, size: 100}, Image: {color: "#0000FF"}})");
  // The two clips leave the 200 by 200 square they share, and the alphas multiply: 0.5 * 0.5 * 255
  // is about 64.
  EXPECT_NEAR(At(90, 90).r, 64, 1);
  EXPECT_EQ(At(110, 0), kNothing);
  EXPECT_EQ(At(0, -110), kNothing);
  // After comes later than both clips and groups and lies outside them; full blue shows that
  // neither is still in force.
  EXPECT_EQ(At(300, 300), kBlue);
}

TEST_F(UIDrawing, AnImageLiesInItsRectangleAsItsTypeAndFillSay) {
  struct Case {
    std::string settings;
    std::string across;  // Every 100 units along the middle: Red, Green or nothing.
  };
  // The samples lie at -350, -250 and so on to 350. Fit makes a square of 400, from -200 to 200,
  // with 100 of red at each side. A border of 25 at scale 4 is 100 units wide. A fill of 0.375
  // keeps 300 of the 800 units, so three samples.
  for (const auto& [settings, across] : {
           Case{"type: Simple", "RRGGGGRR"},
           {"type: Fit", "..RGGR.."},
           {"type: Sliced, border: 25, borderScale: 4", "RGGGGGGR"},
           {"fillAmount: 0.375", "RRG....."},
           {"fillAmount: 0", "........"},
           {"type: Sliced, border: 25, borderScale: 4, fillAmount: 0.25, fillFrom: Right",
            "......GR"},
       }) {
    Draw("{RectTransform: {size: [800, 400]}, Image: {sprite: Framed, " + settings + "}}");
    std::string seen;
    for (int x = -350; x < 400; x += 100) {
      seen += At(x, 0) == kRed ? 'R' : At(x, 0) == kGreen ? 'G' : '.';
    }
    EXPECT_EQ(seen, across) << settings;
  }

  // Cover enlarges the picture to 800 by 800 and cuts it to the height of 400. The green part then
  // reaches 200 from the middle, so 180 is green; merely stretched, it would be red there.
  Draw("{RectTransform: {size: [800, 400]}, Image: {sprite: Framed, type: Cover}}");
  EXPECT_EQ(At(0, 180), kGreen);
  EXPECT_EQ(At(0, 220), kNothing);
}

TEST_F(UIDrawing, AColourTagTintsOnlyItsLettersAndTheOutlineSurroundsThem) {
  Draw(R"(
    RichText:
      text: "<color=#00FF00>l</color> l <color=#00FF00>l</color>"
      fontSize: 600
      color: "#FF0000"
      outline: 40
      outlineColor: "#0000FF")");
  EXPECT_EQ(At(0, 0), kRed);
  EXPECT_EQ(At(60, 0), kBlue);
  EXPECT_EQ(At(130, 0), kNothing);
  // Two green letters stand against one red one of the same shape. The margin allows for pixels
  // that smoothing and rounding treat differently.
  EXPECT_NEAR(CountOf(kGreen), 2 * CountOf(kRed), 300);
}

TEST_F(UIDrawing, AScreenOfTextAndHundredsOfWorldTextsAreADrawCallEach) {
  world.Spawn("{position: [0, 0, -20], Camera: }");
  for (int i = 1; i <= 200; ++i) {
    // Outlines run from 0 to 6, so texts of different styles have to share a draw call. In {{1}}
    // below, the outer braces belong to the YAML and the inner ones are replaced by this style.
    const std::string style = Format("text: '{0} 伤害', outline: {1}, shadow: 2", i, i % 7);
    world.Spawn(Format("{position: [0, -5, {0}], WorldText: {{1}}}", i % 50, style));
    world.Show(Format("{RectTransform: {position: [0, {0}]}, Text: {{1}}}", i * 4, style));
  }
  screen.Render();
  EXPECT_EQ(screen.DrawCalls(), 2);
}

TEST_F(UIDrawing, OnlyAWorldTextThatIsMostlyBuriedIsLeftOut) {
  world.Spawn("{position: [0, 0, -5], Camera: }");
  const auto label = [&](std::string_view text, Vec3 at, std::string_view color) {
    return world.Spawn(
        Format("{position: [{0}, {1}, {2}], WorldText: {text: '{3}', color: '{4}', "
               "fontSize: 100, hidesWhenBuried: true}}",
               at.x, at.y, at.z, text, color));
  };
  label("1", {0, 0, 0.1f}, "#F00");
  const Ref<Object> front = label("0", {0, 0, 0}, "#0F0");
  picture = screen.Draw();
  // Not one red pixel may remain, even where the 0 leaves gaps: a buried text is dropped whole.
  EXPECT_EQ(CountOf(kRed), 0);
  EXPECT_GT(CountOf(kGreen), 0);

  front->SetPosition({0, 0.4f, 0});
  picture = screen.Draw();
  EXPECT_GT(CountOf(kRed), 0);
}

TEST_F(UIDrawing, WorldTextFacesTheCameraAndShowsThroughWhatIsInFront) {
  // The camera looks along the x axis, so a text that kept its own rotation would be seen edge-on.
  // The box at x = 2 stands between the camera and the text.
  world.Spawn("{position: [5, 0, 0], rotation: [0, -90, 0], Camera: }");
  world.Spawn("{position: [2, 0, 0], MeshFilter: {mesh: {shapes: [{box: 1}]}}, MeshRenderer: }");
  world.Spawn("WorldText: {text: l, fontSize: 200, color: '#FF0000'}");
  picture = screen.Draw();
  EXPECT_EQ(At(0, 0), kRed);
}

}  // namespace
}  // namespace Quarrow
