/*
 * Draws small scenes without a window and reads single pixels back to check depth, sorting, light,
 * clipping, shaders and batching. Each test spawns objects into the fixture's world, calls Draw,
 * which steps the world and then renders it, and reads the stored picture through At. Pixels are
 * rounded to three hex digits, so expectations stay short and small rounding differences do not
 * matter.
 */
#include <gmock/gmock.h>

#include "engine/graphics/models/mesh_renderer.h"
#include "engine/graphics/models/outlinable.h"
#include "engine/host/offscreen_canvas.h"
#include "engine/storage/files.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A black screen of 100 by 100 pixels, which the world's x and y measure.
class Drawing : public testing::Test {
 protected:
  Drawing() {
    world.GetWorld().screen.size = {100, 100};
    // An extent of 100 on a screen of 100 pixels, centred on (50, 50), makes one world unit one
    // pixel.
    world.Spawn(
        "{position: [50, 50, -100], Camera: {orthographic: true, extent: 100, background: "
        "'#000'}}");
    WritePicture("Square", "<rect width='16' height='16' fill='#FFF'/>");
  }

  void WritePicture(const std::string& name, const std::string& shapes) {
    world.WriteContent(name + ".svg", "<svg width='16' height='16'>" + shapes + "</svg>");
  }

  Ref<Object> Cube(const std::string& pose, const std::string& material, Ref<Object> parent = {}) {
    return world.Spawn(
        Format("{ {0}, MeshFilter: {mesh: Models/Cube}, MeshRenderer: {material: { {1} }} }", pose,
               material),
        parent);
  }

  void Draw() {
    world.Step();
    // At reads this stored picture, so changes to the scene show only after another Draw.
    picture = canvas.Draw();
  }

  // "RGB", each from 0 to F.
  std::string At(int x, int y) const {
    const Color32 pixel = picture.At(x, y);
    // Rounds to the nearest multiple of 17, so a channel may be off by up to 8: 128 to 144 all
    // read as 8.
    const auto digit = [](int channel) { return "0123456789ABCDEF"[(channel + 8) / 17]; };
    return {digit(pixel.r), digit(pixel.g), digit(pixel.b)};
  }

  TestWorld world;
  OffscreenCanvas canvas;
  Bitmap picture;
};

TEST_F(Drawing, NearerMeshesHideFartherThingsAndSpritesGoByLayerAndOrder) {
  Cube("position: [20, 50, 0], scale: [-20, 20, 1]", "shader: Unlit/Color, _Color: '#F00'");
  Cube("position: [30, 50, 9], scale: [20, 20, 1]", "shader: Unlit/Color, _Color: '#0F0'");
  // The squares are 40 wide and lie behind both cubes, at one depth, so only layer and order
  // decide among them.
  const auto square = [&](int x, const char* settings) {
    world.Spawn(
        Format("{position: [{0}, 50, 20], scale: 40, SpriteRenderer: {sprite: Square, {1}}}", x,
               settings));
  };
  square(50, "color: '#00F', sortingOrder: 1");
  square(60, "color: '#FF0'");
  // The Background layer puts this below the others despite its high order.
  square(70, "color: '#0FF', sortingOrder: 9, sortingLayerName: Background");
  square(80, "color: '#F00', sortingOrder: 2, material: {blend: Additive}");
  Draw();
  // At 65 the additive red falls on blue and gives F0F. At 75 the blue has ended, and red on
  // yellow stays FF0. At 85 only cyan is left below, and the sum is white.
  EXPECT_THAT((std::array{At(5, 50), At(25, 50), At(35, 50), At(55, 50), At(65, 50), At(75, 50),
                          At(85, 50)}),
              ElementsAre("000", "F00", "0F0", "00F", "F0F", "FF0", "FFF"));
}

TEST_F(Drawing, LightAndFillColourAMeshAndItsEdgesAreSmooth) {
  const Ref<Object> light = world.Spawn("Light: {color: '#888', sky: '#444', ground: '#444'}");
  const Ref<Object> monster = world.Spawn("Outlinable:");
  Cube("position: [50, 50, 0], scale: 41", "_Color: '#F00'", monster);
  Draw();
  // The face gets the light and the ambient colour together, 0x88 + 0x44 = 0xCC.
  EXPECT_EQ(At(50, 50), "C00");
  // The cube ends at 50 + 20.5 = 70.5, so it covers half of pixel 70 and half of C is left.
  EXPECT_EQ(At(70, 50), "600");

  light->SetRotation(FromEuler({0, 180, 0}));
  Draw();
  // The light now shines from behind, and only the ambient 0x44 reaches the face.
  EXPECT_EQ(At(50, 50), "400");

  monster->Get<Outlinable>()->fillColor = kWhite;
  Draw();
  EXPECT_EQ(At(50, 50), "FFF");
}

TEST_F(Drawing, APictureIsUprightCrispAtAnySizeAndWithoutAFringe) {
  WritePicture("Corner", "<rect width='8' height='8' fill='#FFF'/>");
  world.Spawn("{position: [50, 50, 0], scale: 90, SpriteRenderer: {sprite: Corner}}");
  Draw();
  // The picture spans 5 to 95, and its white quarter is the upper left one, with edges at 50.
  // Pixels 48 and 51 being pure shows that the 16-pixel drawing is not merely stretched, which
  // would blur the edge over several pixels.
  EXPECT_THAT((std::array{At(6, 93), At(48, 75), At(51, 75), At(25, 48)}),
              ElementsAre("FFF", "FFF", "000", "000"));

  Cube("position: [50, 50, 9], scale: [100, 100, 1]", "shader: Unlit/Color");
  world.Spawn(
      "{position: [60, 30, 0], rotation: [0, 0, 30], scale: 33, SpriteRenderer: {sprite: Corner}}");
  Draw();
  // White over white must stay white. If the clear part of the picture carried a dark colour,
  // blending along the turned edges would leave a grey rim.
  EXPECT_THAT(picture.pixels, testing::Each(Color32()));
}

TEST_F(Drawing, ACanvasShowsModelsAmongItsPicturesAndClipsThem) {
  Cube("position: [50, 50, -90], scale: [100, 100, 1]", "shader: Unlit/Color, _Color: '#FF0'");
  const Ref<Object> ui = world.Spawn(R"(
RectTransform:
Canvas:
children:
  Back: {RectTransform: {size: 80}, Image: {color: "#F00"}}
  Stand: {RectTransform: {size: 40}, ClipRect: {}}
  Front: {RectTransform: {size: 10}, Image: {color: "#00F"}}
)");
  Cube("position: [0, 0, 3000], scale: 60", "shader: Unlit/Color, _Color: '#0F0'",
       ui->FindChild("Stand"));
  Draw();
  // The yellow cube is nearest the camera, yet the canvas covers it. The green cube would span 20
  // to 80, but its parent clips it to 30 to 70, so 25 still shows red. Front comes later among the
  // children and covers the model.
  EXPECT_THAT((std::array{At(5, 50), At(25, 50), At(35, 50), At(50, 50)}),
              ElementsAre("FF0", "F00", "0F0", "00F"));
}

TEST_F(Drawing, AShaderGetsItsPropertiesAndSeesATextureChange) {
  world.WriteContent("Shaders/Wipe.glsl", R"(
uniform float _Edge;
uniform sampler2D _Paint;
vec4 Shade(vec2 uv, vec4 color) { return uv.x < _Edge ? texture(_Paint, uv) : color; })");
  const auto renderer = world
                            .Spawn(
                                "{position: [50, 50, 0], scale: 100, SpriteRenderer: {sprite: "
                                "Square, material: {shader: Wipe, _Edge: 0.3, _Color: '#00F'}}}")
                            ->Get<Renderer>();
  const Asset<Texture> paint = MakeAsset<Texture>(1, 1, Color32{255, 0, 0});
  renderer->material->SetTexture("_Paint", paint);
  Draw();
  // Pixel 28 has a uv.x of 0.285, just below the edge at 0.3, and pixel 32 has 0.325.
  EXPECT_EQ(At(28, 50), "F00");
  EXPECT_EQ(At(32, 50), "00F");

  // The same texture has been drawn already, so the next frame must notice the edit and not reuse
  // the old pixels.
  paint->EditPixels()[0].g = 255;
  Draw();
  EXPECT_EQ(At(28, 50), "FF0");
}

TEST_F(Drawing, ABrokenShaderIsNamedOnceAndTheRestIsDrawn) {
  world.WriteContent("Shaders/Broken.glsl", "vec4 Shade(");
  Cube("position: [25, 50, 0], scale: 20", "shader: Broken");
  Cube("position: [75, 50, 0], scale: 20", "shader: Unlit/Color");
  Draw();
  // The second frame meets the same broken shader, and the error must not be reported again.
  Draw();
  EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Shaders/Broken.glsl")));
  EXPECT_EQ(At(75, 50), "FFF");
}

TEST_F(Drawing, CubesOfManyColoursShareOneDrawCallAndSmallPicturesAnother) {
  const Ref<Object> cube = Cube("scale: 1", "shader: Unlit/Color");
  for (int i = 0; i < 2000; ++i) {
    // Fills 100 columns and 20 rows, one cube to a pixel, in front of the original. The first copy
    // is green and the last, at pixel (99, 19), yellow.
    const auto copy =
        Instantiate(cube->Get<MeshRenderer>(), Vec3(i % 100 + 0.5f, i / 100 + 0.5f, -1));
    copy->OwnMaterial()->SetColor({i / 1999.f, 1, 0, 1});
  }
  for (const char* name : {"Flame", "Puff", "Spark", "Wave"}) {
    world.Spawn(
        Format("{position: 50, scale: 9, SpriteRenderer: {sprite: Art/Effects/{0}}}", name));
  }
  Draw();
  EXPECT_EQ(canvas.DrawCalls(), 2);
  EXPECT_EQ(At(0, 0), "0F0");
  EXPECT_EQ(At(99, 19), "FF0");
}

TEST_F(Drawing, AFewOfEachOfManyMeshesShareADrawCall) {
  Cube("position: [20, 50, 0], scale: [-20, 20, 20]", "_Color: '#F00'");
  world.Spawn("Light: {color: '#888', sky: '#444', ground: '#444'}");
  world.Spawn(R"(
position: [70, 50, 0]
scale: 20
Outlinable: {_PublicColor: "#00F"}
MeshFilter: {mesh: {shapes: [{sphere: 1}]}}
MeshRenderer: {material: {}}
)");
  Draw();
  EXPECT_EQ(canvas.DrawCalls(), 1);
  // The scale mirrors this cube, and its front must still be lit as a front.
  EXPECT_EQ(At(20, 50), "C00");
  EXPECT_EQ(At(70, 50), "00F");
}

TEST_F(Drawing, TheSceneIsSkippedOnlyBehindASolidPictureThatFillsTheScreen) {
  struct Case {
    const char *rect, *image;
    int drawCalls;
  };
  WritePicture("Holed", "<rect width='16' height='15' fill='#FFF'/>");
  Cube("position: [50, 50, 0], scale: 20", "");
  // The scene may be left out only in the first case. A size of 98 leaves a rim, Holed has a clear
  // row, and the last colour is half transparent.
  for (auto [rect, image, drawCalls] : {Case{"size: 100", "sprite: Square", 1},
                                        {"size: 98", "sprite: Square", 2},
                                        {"size: 100", "sprite: Holed", 2},
                                        {"size: 100", "sprite: Square, color: '#FFFFFF80'", 2}}) {
    const Ref<Object> ui = world.Spawn("{RectTransform: {}, Canvas: {}}");
    world.Spawn(Format("{RectTransform: { {0} }, Image: { {1} }}", rect, image), ui);
    Draw();
    EXPECT_EQ(canvas.DrawCalls(), drawCalls) << rect << ", " << image;
    // A canvas left over would still cover the screen in the next case and change its count.
    ui->Destroy();
  }
}

TEST_F(Drawing, AScreenshotFollowsTheScreensSizeAndIsSavedOrRefused) {
  Draw();
  world.GetWorld().screen.size = {30, 200};
  Cube("position: [50, 50, 0], scale: [100, 900, 1]", "shader: Unlit/Color");
  Draw();
  // The far corner of the new size, so the canvas must have followed the screen between two draws.
  EXPECT_EQ(At(29, 199), "FFF");

  const ScratchFolder folder;
  picture.SavePng(folder.Path("shot.png"));
  EXPECT_THAT(ReadFile(folder.Path("shot.png")).value_or(""), HasSubstr("PNG"));
  EXPECT_THROW(picture.SavePng(folder.Path("missing/shot.png")), Error);
}

}  // namespace
}  // namespace Quarrow
