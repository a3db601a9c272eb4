/*
 * Checks that shapes, textures and materials described in text become the right geometry, pixels
 * and settings, and that mistakes are reported with file and line. Most tests write content into a
 * TestWorld through Written, which loads it straight back as an asset, so the world has to exist
 * before the first load. Mesh checks then work from the raw triangles, using winding, signed
 * volume and vertex colours to judge the result.
 */
#include <gmock/gmock.h>

#include "engine/graphics/models/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

template <class T>
Asset<T> Written(TestWorld& world, const std::string& text,
                 const std::string& extension = ".yaml") {
  // The count is kept separately for each T, so paths are unique among assets of one type. A fresh
  // path makes each call load its own text rather than an asset loaded earlier.
  static int count = 0;
  const std::string path = Format("Written{0}", ++count);
  world.WriteContent(path + extension, text);
  return Resources::Load<T>(path);
}

// Negative for a solid that is inside out.
float VolumeOf(const Mesh& mesh) {
  float volume = 0;
  for (int i = 0; i < Count(mesh.Triangles()); i += 3) {
    const auto corner = [&](int k) { return mesh.Vertices()[mesh.Triangles()[i + k]]; };
    const Vec3 front = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    // The winding has to agree with the stored normal, or a triangle would be lit from one side
    // and seen from the other.
    EXPECT_GT(glm::dot(front, mesh.Data().normals[mesh.Triangles()[i]]), 0);
    // Each triangle spans a tetrahedron with the origin, and this is its signed volume. Over a
    // closed surface the parts outside the solid cancel, so the sum does not depend on where the
    // solid stands. A hole would break that.
    volume += glm::dot(corner(0), front) / 6;
  }
  return volume;
}

TEST(Model, ShapesAreClosedSolidsThatFaceOutwards) {
  struct Case {
    const char* shape;
    float volume;
  };
  TestWorld world;
  for (auto [shape, volume] : {
           // Volumes are worked out by hand. The bevel takes 0.125 from each of 12 edges and 5/6
           // of 0.125 from each of 8 corners, so 8 - 1.5 - 0.833 = 5.667. The taper to 0 makes a
           // pyramid, 3 / 3 = 1. The plate's outline is concave with area 3.5, times a thickness
           // of 2. The group holds 1 + 8, twice over. Mirrored cases would come out negative if
           // their triangles were not turned back.
           Case{"box: [1, 2, 3], at: [5, 1, 2], turn: [10, 20, 30]", 6},
           {"box: 2, bevel: 0.5, at: 3", 5.667f},
           {"box: [1, 3, 1], taper: 0", 1},
           {"box: 1, at: [2, 0, 0], mirror: true, repeat: 3, step: [0, 0, 2]", 6},
           {"sphere: 2, sides: 64", 4.19f},
           {"sphere: 2, sides: 64, flat: true", 4.19f},
           {"cylinder: [2, 1, 2], sides: 64", kPi},
           {"cone: [2, 3, 2], sides: 64", kPi},
           {"ring: [3, 1, 3], sides: 64", 4.08f},
           {"plate: 2, points: [[0, 2], [0.5, 0], [2, -1], [-2, -1], [-0.5, 0]]", 7},
           {"model: Models/Cube, scale: [-1, 2, 1]", 2},
           {"group: [{box: 1}, {box: 2}], repeat: 2, spin: [0, 90, 0]", 18},
       }) {
    const auto mesh = Written<Mesh>(world, Format("shapes: [{ {0} }]", shape));
    // The tolerance covers round shapes made of flat sides: a 64-sided cylinder of radius 1 and
    // height 1 holds about 3.137, not pi.
    EXPECT_NEAR(VolumeOf(*mesh), volume, 0.03f) << shape;
  }
}

TEST(Model, AnOutlineIsALargerInkShellTurnedInsideOut) {
  TestWorld world;
  for (const char* shape : {"box: 2", "plate: 2, points: [[1, 1], [1, -1], [-1, -1], [-1, 1]]"}) {
    const auto mesh = Written<Mesh>(
        world, Format("shapes: [{ group: [{ {0} }, { panel: 9 }], outline: 0.5 }]", shape));
    const MeshData& data = mesh->Data();
    int shellTriangles = 0;
    for (int i = 0; i < Count(data.triangles); i += 3) {
      // Only the ink colour tells the shell's triangles from those of the shape inside it.
      if (data.colors[data.triangles[i]] != ToBytes(*Color::FromHtml("#241B4A"))) continue;
      const auto corner = [&](int k) { return data.vertices[data.triangles[i + k]]; };
      const Vec3 front = Normalized(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
      // Both shapes reach 1 from the origin and the outline adds 0.5, so each shell face lies in a
      // plane 1.5 away. The sign is negative because the face looks inwards.
      EXPECT_NEAR(glm::dot(front, corner(0)), -1.5f, 1e-4f) << shape;
      ++shellTriangles;
    }
    // The shell repeats the shape's triangles one for one, and the panel adds two: a box gives 12
    // + 12 + 2 = 26.
    EXPECT_EQ(Count(data.triangles) / 3, 2 * shellTriangles + 2) << "The flat panel has none";
  }
}

TEST(Model, SeenFromOneSideItLosesOnlyWhatFacesWellAway) {
  TestWorld world;
  const auto mesh = Written<Mesh>(world, "{seenFrom: [0.2, 1, -1], shapes: [{box: 1}]}");
  // The left side faces slightly away, with a dot product of -0.2 against the view, and must still
  // be kept. The bottom and the back, at -1, go.
  EXPECT_EQ(mesh->Triangles().size(), 4u * 6) << "The top, the front and both sides";
  for (const Vec3& normal : mesh->Data().normals) EXPECT_TRUE(normal.y >= 0 && normal.z <= 0);
}

TEST(Model, TheFirstFourUVsGiveTheFirstShapesColour) {
  TestWorld world;
  const auto palette = Resources::Load<Texture>("Models/Palette");
  const auto mesh =
      Written<Mesh>(world, "shapes: [{group: [{cone: 1}], color: coral}, {box: 1, color: sky}]");
  // The colour is set on the group, so it also has to reach the cone nested inside.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(palette->SampleBilinear(mesh->UVs()[i]).ToHtml(),
              Color::FromHtml("#FF6B57")->ToHtml());
  }
  EXPECT_EQ(mesh->Data().colors.back(), ToBytes(*Color::FromHtml("#45B8FF")));
}

TEST(Model, AMistakeIsNamedWithItsLine) {
  struct Case {
    const char *shape, *message;
  };
  TestWorld world;
  world.WriteContent("Loop.yaml", "shapes:\n  - {model: Loop}");
  for (auto [shape, message] : {
           // Nested repeats multiply: 1000 times 1000 asks for a million boxes. In the last case
           // the fault lies in Loop.yaml, which contains itself, so that file is named and not the
           // one that refers to it.
           Case{"blob: 1", ":2: 'blob' is not a kind"},
           {"box: 1, color: puce", ":2: the palette has no colour 'puce'"},
           {"box: 1, colour: sky", ":2: a shape has no setting 'colour'"},
           {"sphere: 1, sides: 2", ":2: 'sides' must be"},
           {"group: [{box: 1, repeat: 1000}], repeat: 1000", ":2: the model has too many"},
           {"model: Loop", "Loop.yaml:2:"},
       }) {
    const std::string text = Format("shapes:\n  - { {0} }", shape);
    EXPECT_THAT([&] { Written<Mesh>(world, text); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
  EXPECT_THROW(Mesh({.vertices = {{}, {}}, .triangles = {0, 1, 2}}), Error);
}

TEST(Texture, BlendsBetweenPixelsAndKeepsThemWhenItGrows) {
  Texture texture(2, 1, {0, 0, 0, 255});
  const int revision = texture.Revision();
  texture.EditPixels()[1].r = 255;
  EXPECT_NE(texture.Revision(), revision);
  // Pixel centres lie at 0.25 and 0.75, so 0.5 is an even blend of black and red. Far outside, the
  // nearest edge pixel counts.
  EXPECT_FLOAT_EQ(texture.SampleBilinear({0.5f, 0.5f}).r, 0.5f);
  EXPECT_FLOAT_EQ(texture.SampleBilinear({7, -7}).r, 1);

  texture.Resize(4, 2, {0, 255, 0, 255});
  // The old pixels keep their places in the first columns of the first row. Both samples hit the
  // centre of column 1, (1 + 0.5) / 4 = 0.375, so no neighbour blends in.
  EXPECT_EQ(texture.SampleBilinear({0.375f, 0.25f}), (Color{1, 0, 0, 1}));
  EXPECT_EQ(texture.SampleBilinear({0.375f, 0.75f}), (Color{0, 1, 0, 1}));
}

TEST(Texture, KnowsADrawingsSizeWithoutDrawingIt) {
  TestWorld world;
  const auto sizeOf = [&](const char* svg) { return Written<Texture>(world, svg, ".svg")->Size(); };
  // A search for "width" alone would find stroke-width first and give 3.
  EXPECT_EQ(sizeOf("<svg stroke-width='3' width='40' height=\"20\"/>"), Vec2(40, 20));
  EXPECT_EQ(sizeOf("<svg viewBox='0 0 8 16'/>"), Vec2(8, 16));
  EXPECT_THAT([&] { sizeOf("<svg width="); }, ThrowsMessage<Error>(HasSubstr(".svg:1:")));
}

TEST(Material, ReadsWhatItWrites) {
  TestWorld world;
  const auto first = Written<Material>(
      world,
      "{shader: Unlit/Color, blend: Additive, _Color: '#FF0000', _Radius: 2, _Centre: [3, 4], "
      "_MainTex: Models/Palette}");
  const auto second = Written<Material>(world, ToNode(*first).ToYaml());
  EXPECT_TRUE(second->BatchesWith(*first));
  EXPECT_EQ(second->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(second->GetFloat("_Radius"), 2);
  EXPECT_EQ(second->GetVector("_Centre"), Vec4(3, 4, 0, 0));
  EXPECT_TRUE(second->GetTexture("_MainTex"));

  EXPECT_THAT([&] { Written<Material>(world, "shader: Gone"); },
              ThrowsMessage<Error>(HasSubstr("Shaders/Gone.glsl")));
}

TEST(Material, ARenderersOwnCopyLeavesOthersAlone) {
  TestWorld world;
  world.WriteContent("Materials/Lit.yaml", "shader: Lit");
  const auto first = world.Spawn("MeshRenderer: {material: Materials/Lit}")->Get<MeshRenderer>();
  first->OwnMaterial()->SetColor(kBlack);
  // The copy is made after the first renderer has its own material, so it must not go on sharing
  // that one either.
  const auto copy = Instantiate(first);
  copy->OwnMaterial()->SetColor({1, 0, 0, 1});

  EXPECT_EQ(first->OwnMaterial()->GetColor(), kBlack);
  EXPECT_EQ(Resources::Load<Material>("Materials/Lit")->GetColor(), kWhite);
}

}  // namespace
}  // namespace Quarrow
