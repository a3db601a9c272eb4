/*
 * Turns a model's node into the geometry of a single mesh. ReadModel checks the settings and finds
 * the palette, then a ModelReader walks the list of shapes. ReadShape builds each shape about its
 * own origin, and Place copies it into the geometry of the list around it, so groups nest by plain
 * recursion while a Finish carries colour and outline down to them. A `model` shape goes through
 * the resources instead and takes the finished data of another mesh. VisibleSide trims the result
 * last, when all the parts are in place.
 */
#include "engine/graphics/models/model_reader.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/text.h"
#include "engine/graphics/models/primitives.h"
#include "engine/graphics/texture.h"
#include "engine/scene/resources.h"

namespace Quarrow {
namespace {

constexpr std::string_view kDefaultPalette = "Models/Palette";
constexpr std::string_view kOutlineColor = "ink";
constexpr int kMostVertices = 500'000;
constexpr int kMostRepeats = 1000;
constexpr int kMostSides = 64;
constexpr int kDeepestNesting = 16;
constexpr float kViewLeeway = 0.34f;  // The sine of 20 degrees.

struct Primitive {
  std::string_view name;
  MeshData (*build)(const Primitives::Form&);
  // Only these can have an outline; the others are flat sheets without an inside.
  bool solid = true;
};

constexpr std::array<Primitive, 9> kPrimitives{{{"box", Primitives::Box},
                                                {"sphere", Primitives::Sphere},
                                                {"cylinder", Primitives::Cylinder},
                                                {"cone", Primitives::Cone},
                                                {"ring", Primitives::Ring},
                                                {"plate", Primitives::Plate},
                                                {"quad", Primitives::Quad, false},
                                                {"disc", Primitives::Disc, false},
                                                {"panel", Primitives::Panel, false}}};

// For every kind of shape alike. The kinds themselves are left out, so a kind that is not the
// first key is refused.
constexpr std::array<std::string_view, 15> kShapeKeys{
    "at",    "turn",  "scale", "color", "mirror", "repeat", "step",   "spin",
    "taper", "bevel", "sides", "flat",  "glow",   "points", "outline"};

// Model files that are being read, one inside the other.
int gNesting = 0;

// Counts down however the scope is left, so a model that fails to load does not use up a level for
// good.
struct Nesting {
  Nesting() { ++gNesting; }
  ~Nesting() { --gNesting; }
};

struct Paint {
  Vec2 uv;
  Color32 color;
};

// What a group hands down to its shapes.
struct Finish {
  Paint paint;
  float outline = 0;
};

MeshData Painted(MeshData data, const Paint& paint) {
  // Expects data without UVs and colours, as the primitives give it: resizing fills only what is
  // added.
  data.uvs.resize(data.vertices.size(), paint.uv);
  data.colors.resize(data.vertices.size(), paint.color);
  return data;
}

// Only the far side of such a shell is drawn, so it shows as a line round whatever it holds. Being
// unlit, its faces can share their corners.
MeshData InsideOut(const MeshData& solid) {
  MeshData shell;
  // Going backwards turns each triangle over, 0 1 2 into 2 1 0. Corners are merged only where
  // their positions are exactly equal.
  for (auto corner = solid.triangles.rbegin(); corner != solid.triangles.rend(); ++corner) {
    const Vec3 vertex = At(solid.vertices, *corner);
    const auto index = std::ranges::find(shell.vertices, vertex) - shell.vertices.begin();
    if (index == Count(shell.vertices)) shell.vertices.push_back(vertex);
    shell.triangles.push_back(static_cast<int>(index));
  }
  shell.normals.resize(shell.vertices.size(), Vec3(0));
  return shell;
}

template <class T>
T ReadOr(const Node& shape, std::string_view key, T fallback) {
  const Node* value = shape.Find(key);
  return value ? ReadAs<T>(*value) : fallback;
}

// The limits hold for the fallback as well as for a value from the node.
int ReadCount(const Node& shape, std::string_view key, int fallback, int least, int most) {
  const int count = ReadOr(shape, key, fallback);
  if (count < least || count > most) {
    shape.Fail(Format("'{0}' must be from {1} to {2}", key, least, most));
  }
  return count;
}

void Append(MeshData& whole, const MeshData& part, const Pose& pose, const Node& culprit) {
  // Tested before anything is copied, and at every level: a shape's repeats are counted on their
  // own and again when they join the whole.
  if (Count(whole.vertices) + Count(part.vertices) > kMostVertices) {
    culprit.Fail("the model has too many vertices");
  }
  whole.Append(part, pose);
}

// Without the triangles that face well away from `eye`, and the vertices that only they use.
MeshData VisibleSide(const MeshData& whole, Vec3 eye) {
  MeshData side;
  // The new index of each old vertex, or -1 while no kept triangle has used it.
  std::vector<int> kept(whole.vertices.size(), -1);
  for (int first = 0; first < Count(whole.triangles); first += 3) {
    const auto corners = std::span(whole.triangles).subspan(first, 3);
    const auto edge = [&](int to) {
      return whole.vertices[corners[to]] - whole.vertices[corners[0]];
    };
    const Vec3 front = glm::cross(edge(1), edge(2));
    // `eye` points from the model to the viewer. Both lengths stand on the right, so the test
    // compares a cosine with -0.34 without dividing: a triangle goes only when it faces more than
    // about 110 degrees away from `eye`, out of sight even from 20 degrees to the side. A zero
    // `eye` drops nothing.
    if (glm::dot(front, eye) < -kViewLeeway * glm::length(front) * glm::length(eye)) continue;
    for (const int corner : corners) {
      if (kept[corner] < 0) {
        kept[corner] = Count(side.vertices);
        side.vertices.push_back(whole.vertices[corner]);
        // Relies on normals, UVs and colours being there for every vertex, as Painted and Mesh see
        // to.
        side.normals.push_back(whole.normals[corner]);
        side.uvs.push_back(whole.uvs[corner]);
        side.colors.push_back(whole.colors[corner]);
      }
      side.triangles.push_back(kept[corner]);
    }
  }
  return side;
}

class ModelReader {
 public:
  explicit ModelReader(Asset<Texture> palette) : mPalette(std::move(palette)) {}

  MeshData ReadShapes(const Node& list, const Finish& finish) const {
    MeshData whole;
    for (const Node& shape : list.Items()) Place(whole, ReadShape(shape, finish), shape);
    return whole;
  }

  // A palette without white gives the UV (0, 0) here, where PaintNamed would fail.
  Paint White() const { return {mPalette->FindColor("white").value_or(Vec2(0))}; }

 private:
  // `finish` is a copy, so what a shape changes reaches its own children but not the shapes after
  // it.
  MeshData ReadShape(const Node& shape, Finish finish) const {
    const std::vector<Node>& entries = shape.Entries();
    if (entries.empty()) shape.Fail("a shape begins with its kind and size");
    for (auto entry = entries.begin() + 1; entry != entries.end(); ++entry) {
      if (std::ranges::count(kShapeKeys, entry->key) == 0) {
        entry->Fail(Format("a shape has no setting '{0}'", entry->key));
      }
    }
    if (const Node* color = shape.Find("color")) finish.paint = PaintNamed(color->Text(), *color);
    // An outline of 0 on a shape turns off the one its group hands down.
    finish.outline = ReadOr(shape, "outline", finish.outline);

    const Node& kind = entries.front();
    // Another model keeps its own look: neither the colour nor the outline is passed to it.
    MeshData data = kind.key == "group"   ? ReadShapes(kind, finish)
                    : kind.key == "model" ? ReadOtherModel(kind)
                                          : ReadPrimitive(kind, shape, finish);
    // Done once the children are built, so a glowing group makes everything in it unlit.
    if (ReadOr(shape, "glow", false)) std::ranges::fill(data.normals, Vec3(0));
    return data;
  }

  Paint PaintNamed(std::string_view name, const Node& culprit) const {
    const std::optional<Vec2> uv = mPalette->FindColor(name);
    if (!uv) culprit.Fail(Format("the palette has no colour '{0}'", name));
    return {*uv, ToBytes(mPalette->SampleBilinear(*uv))};
  }

  static MeshData ReadOtherModel(const Node& path) {
    // A model that leads back to itself would otherwise go on without end. Up to 16 may be open at
    // once, so a longer chain fails even if it has no loop.
    if (gNesting >= kDeepestNesting) path.Fail("the model contains itself");
    // Needs its name: an unnamed one would count down again before the load below.
    const Nesting nesting;
    const auto model = ReadAs<Asset<Mesh>>(path);
    if (!model) path.Fail("'model' needs a resource path");
    return model->Data();
  }

  MeshData ReadPrimitive(const Node& kind, const Node& shape, const Finish& finish) const {
    const auto primitive = std::ranges::find(kPrimitives, kind.key, &Primitive::name);
    if (primitive == kPrimitives.end()) kind.Fail(Format("'{0}' is not a kind of shape", kind.key));

    Primitives::Form form;
    // A negative size would turn the shape inside out.
    form.size = glm::abs(ReadAs<Vec3>(kind));
    form.taper = ReadOr(shape, "taper", form.taper);
    form.bevel = ReadOr(shape, "bevel", form.bevel);
    form.sides = ReadCount(shape, "sides", form.sides, 3, kMostSides);
    form.flat = ReadOr(shape, "flat", form.flat);
    form.points = ReadOr(shape, "points", form.points);
    MeshData data = Painted(primitive->build(form), finish.paint);
    if (primitive->solid && finish.outline > 0) {
      // Building a larger form, instead of scaling the finished mesh, keeps the line about equally
      // wide all round. An outline of 0.02 makes a box of [0.6, 0.5, 0.4] into a shell of [0.64,
      // 0.54, 0.44].
      const MeshData shell = InsideOut(primitive->build(Primitives::Swollen(form, finish.outline)));
      Append(data, Painted(shell, PaintNamed(kOutlineColor, shape)), {}, shape);
    }
    return data;
  }

  // Adds a shape where it belongs, with its repeats and their twins.
  static void Place(MeshData& whole, const MeshData& data, const Node& shape) {
    Pose pose{ReadOr(shape, "at", Vec3(0)), FromEuler(ReadOr(shape, "turn", Vec3(0))),
              ReadOr(shape, "scale", Vec3(1))};
    const Pose stride{ReadOr(shape, "step", Vec3(0)), FromEuler(ReadOr(shape, "spin", Vec3(0)))};
    MeshData repeats;
    for (int left = ReadCount(shape, "repeat", 1, 1, kMostRepeats); left > 0; --left) {
      Append(repeats, data, pose, shape);
      // Each step starts from the pose before. With `at` [0, 0.6, -0.1], `step` [0, 0, 0.1] and
      // three repeats, z is -0.1, 0 and 0.1.
      pose = stride.ToOuter(pose);
    }
    Append(whole, repeats, {}, shape);
    // The twin is mirrored where the repeats already stand, across x = 0 of the surrounding list
    // and not of the shape: a sphere at x = 0.15 gets its twin at -0.15.
    if (ReadOr(shape, "mirror", false)) Append(whole, repeats, {.scale = {-1, 1, 1}}, shape);
  }

  Asset<Texture> mPalette;
};

}  // namespace

MeshData ReadModel(const Node& node) {
  for (const Node& entry : node.Entries()) {
    if (entry.key != "palette" && entry.key != "seenFrom" && entry.key != "shapes") {
      entry.Fail(Format("a model has no setting '{0}'", entry.key));
    }
  }
  const auto palette = ReadOr(node, "palette", Resources::Load<Texture>(kDefaultPalette));
  if (!palette) node.Fail(Format("the palette '{0}' is missing", kDefaultPalette));
  const ModelReader reader(palette);
  // White and no outline are what shapes at the top level start from.
  const MeshData whole = reader.ReadShapes(node.Require("shapes"), {reader.White()});
  const Node* eye = node.Find("seenFrom");
  return eye ? VisibleSide(whole, ReadAs<Vec3>(*eye)) : whole;
}

}  // namespace Quarrow
