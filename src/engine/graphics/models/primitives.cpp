/*
 * Builds the basic shapes about the origin, with positions, normals and triangles but no UVs or
 * colours. Flat faces go through AddFace, which works out the winding from a rough outward
 * direction, so callers may list corners either way round. Round shapes give Turn an outline to
 * sweep about the y axis; there the order of the outline decides which side is the front. Swollen
 * enlarges a form, and the same build function then makes a shell of it.
 */
#include "engine/graphics/models/primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace Quarrow::Primitives {
namespace {

// A point of an outline that is turned about the y axis: x is the distance from that axis.
struct OutlinePoint {
  Vec2 position;
  Vec2 normal;
};

// Not normalised; zero for a triangle without area.
Vec3 FrontOf(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a); }

// Adds a flat, convex face, whose corners go round it either way, to face `outwards`.
void AddFace(MeshData& data, std::vector<Vec3> corners, Vec3 outwards) {
  // The sum over the whole fan still gives a direction when some corners coincide, as a taper or a
  // full bevel can make them. If it is zero, the face has no area and is left out.
  Vec3 front{0};
  for (int i = 2; i < Count(corners); ++i) front += FrontOf(corners[0], corners[i - 1], corners[i]);
  if (front == Vec3(0)) return;
  if (glm::dot(front, outwards) < 0) {
    std::ranges::reverse(corners);
    front = -front;
  }
  // Corners are not shared with other faces, so each face keeps its own normal and hard edges.
  const int first = Count(data.vertices);
  data.vertices.insert(data.vertices.end(), corners.begin(), corners.end());
  data.normals.resize(data.vertices.size(), glm::normalize(front));
  for (int i = 2; i < Count(corners); ++i) {
    if (FrontOf(corners[0], corners[i - 1], corners[i]) == Vec3(0)) continue;
    data.triangles.insert(data.triangles.end(), {first, first + i - 1, first + i});
  }
}

// `height` runs from 0 at the bottom to 1 at the top. With a taper of 0.5, a point halfway up
// keeps 0.75 of its width. A form without height keeps its full width.
Vec3 Tapered(Vec3 point, const Form& form) {
  const float height = form.size.y > 0 ? point.y / form.size.y + 0.5f : 0;
  const Vec2 share = Lerp(Vec2(1), form.taper, height);
  return {point.x * share.x, point.y, point.z * share.y};
}

// Lets a turned shape show its facets.
MeshData Faceted(const MeshData& smooth) {
  MeshData faceted;
  for (std::size_t i = 0; i < smooth.triangles.size(); i += 3) {
    const auto corner = [&](int k) { return smooth.vertices[smooth.triangles[i + k]]; };
    // Given the triangle's own front as the way out, AddFace leaves the winding as it is.
    AddFace(faceted, {corner(0), corner(1), corner(2)}, FrontOf(corner(0), corner(1), corner(2)));
  }
  return faceted;
}

// Turns an outline, listed from the bottom up, about the y axis, and stretches it by `scale`.
MeshData Turn(const std::vector<OutlinePoint>& outline, Vec3 scale, const Form& form) {
  MeshData data;
  // Normals are divided by the scale, so they stay square to a stretched surface. The floor keeps
  // a size of 0 from dividing by zero.
  const Vec3 normalScale = 1.f / glm::max(scale, 1e-4f);
  for (const auto& [position, normal] : outline) {
    for (int side = 0; side < form.sides; ++side) {
      // The half step puts flat sides, not corners, across the axes: four sides have their corners
      // at 45, 135, 225 and 315 degrees.
      const float angle = 2 * kPi * (side + 0.5f) / form.sides;
      const auto around = [&](Vec2 v) {
        return Vec3(v.x * std::sin(angle), v.y, v.x * std::cos(angle));
      };
      // Scaled before it is tapered, since Tapered measures the height against the form's full
      // size.
      data.vertices.push_back(Tapered(around(position) * scale, form));
      data.normals.push_back(Normalized(around(normal) * normalScale));
    }
  }
  for (int row = 1; row < Count(outline); ++row) {
    const Vec2 below = outline[row - 1].position, above = outline[row].position;
    if (below == above) continue;  // A crease.
    for (int side = 0; side < form.sides; ++side) {
      const int a = (row - 1) * form.sides + side;
      // Wraps round to the first side: with 12 sides, side 11 joins 0.
      const int b = (row - 1) * form.sides + (side + 1) % form.sides;
      std::vector<int>& triangles = data.triangles;
      // A row on the axis has all its points in one place, so one of the two triangles would have
      // no area. A sphere of 12 sides has 12 triangles in each end row and 24 in each of the 4
      // between, 120 in all.
      if (below.x > 0) triangles.insert(triangles.end(), {a, b, b + form.sides});
      if (above.x > 0) triangles.insert(triangles.end(), {a, b + form.sides, a + form.sides});
    }
  }
  return form.flat ? Faceted(data) : data;
}

Vec2 OnCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Of the edge from `a` to `b`, pointing away from the origin.
Vec2 EdgeNormal(Vec2 a, Vec2 b) {
  const Vec2 normal(Normalized(Vec3(b.y - a.y, a.x - b.x, 0)));
  // The points may go round either way, but the origin has to lie inside them.
  return glm::dot(normal, a) < 0 ? -normal : normal;
}

}  // namespace

Form Swollen(Form form, float margin) {
  constexpr float kSharpestMitre = 0.4f;  // Keeps a spike from growing without bound.
  form.size += 2 * margin;
  // With half the margin added, a 45-degree cut moves out by (2 - 0.5) / 1.414, about 1.06
  // margins, nearly as far as the flat faces do.
  if (form.bevel > 0) form.bevel += margin / 2;
  // A copy, because each corner needs its neighbours where they were before any of them moved.
  const std::vector<Vec2> points = form.points;
  const int count = Count(points);
  for (int i = 0; i < count; ++i) {
    const Vec2 before = EdgeNormal(points[(i + count - 1) % count], points[i]);
    const Vec2 after = EdgeNormal(points[i], points[(i + 1) % count]);
    // Moves both edges at the corner out by the margin. On a straight line the corner moves by one
    // margin, at a right angle by 1.41, and the floor limits it at sharper points.
    form.points[i] +=
        (before + after) * margin / std::max(1 + glm::dot(before, after), kSharpestMitre);
  }
  return form;
}

MeshData Box(const Form& form) {
  const Vec3 half = form.size * 0.5f;
  // At most the smallest half size, so that cuts from opposite sides meet but do not cross.
  const float bevel = std::max(0.f, std::min({form.bevel, half.x, half.y, half.z}));

  // Where the face across `axis` meets the corner that `signs` points at.
  const auto corner = [&](Vec3 signs, int axis) {
    Vec3 point = half - bevel;
    point[axis] = half[axis];
    return Tapered(point * signs, form);
  };

  MeshData data;
  // Each round makes the two faces across `a`, and the four cut edges between `a` and `b`. Over
  // three rounds that is 6 faces and 12 edges, 36 triangles, to which the 8 corners add theirs for
  // 44.
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3, c = (a + 2) % 3;
    const auto signs = [&](float alongA, float alongB, float alongC) {
      Vec3 result;
      result[a] = alongA;
      result[b] = alongB;
      result[c] = alongC;
      return result;
    };
    for (const float s : {-1.f, 1.f}) {
      AddFace(data,
              {corner(signs(s, -1, -1), a), corner(signs(s, -1, 1), a), corner(signs(s, 1, 1), a),
               corner(signs(s, 1, -1), a)},
              signs(s, 0, 0));
      if (bevel == 0) continue;
      for (const float t : {-1.f, 1.f}) {
        const Vec3 near = signs(s, t, -1), far = signs(s, t, 1);
        AddFace(data, {corner(near, a), corner(far, a), corner(far, b), corner(near, b)},
                signs(s, t, 0));
        // Each corner touches all three axes, so it is added in the first round only.
        if (a != 0) continue;
        for (const Vec3& tip : {near, far}) {
          AddFace(data, {corner(tip, 0), corner(tip, 1), corner(tip, 2)}, tip);
        }
      }
    }
  }
  return data;
}

MeshData Sphere(const Form& form) {
  // At least two rows, so that there is a ring between the poles.
  const int rows = std::max(2, form.sides / 2);
  std::vector<OutlinePoint> outline;
  for (int row = 0; row <= rows; ++row) {
    Vec2 point = OnCircle(kPi * row / rows - kPi / 2);
    // The cosine may come out slightly off zero, and Turn leaves out the empty triangles only at
    // exactly 0.
    if (row == 0 || row == rows) point.x = 0;
    outline.push_back({point, point});
  }
  return Turn(outline, form.size * 0.5f, form);
}

MeshData Cylinder(const Form& form) {
  // The radius shrinks by 1 - taper over a height of 2, which tilts the side's normal up by half
  // of that. Each rim is listed twice, with a normal for either side of its crease.
  const Vec2 down{0, -1}, out{1, (1 - form.taper.x) / 2}, up{0, 1};
  return Turn(
      {{{0, -1}, down}, {{1, -1}, down}, {{1, -1}, out}, {{1, 1}, out}, {{1, 1}, up}, {{0, 1}, up}},
      form.size * 0.5f, form);
}

MeshData Cone(const Form& form) {
  // The cylinder's slope with a taper of 0.
  const Vec2 down{0, -1}, out{1, 0.5f};
  return Turn({{{0, -1}, down}, {{1, -1}, down}, {{1, -1}, out}, {{0, 1}, out}}, form.size * 0.5f,
              form);
}

MeshData Quad(const Form& form) {
  const float x = form.size.x / 2, z = form.size.z / 2;
  MeshData data;
  AddFace(data, {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}}, kUp);
  return data;
}

MeshData Ring(const Form& form) {
  constexpr int kTubeSides = 6;
  const float tube = form.size.y / 2;
  const float radius = std::max(form.size.x / 2, 1e-4f);
  std::vector<OutlinePoint> outline;
  // The last point falls on the first again to close the tube.
  for (int i = 0; i <= kTubeSides; ++i) {
    const Vec2 normal = OnCircle(2 * kPi * i / kTubeSides);
    // The tube lies inside the full size: [1, 0.2, 1] has a tube of 0.1 round a circle of 0.4,
    // reaching 0.5.
    outline.push_back({Vec2(radius - tube, 0) + normal * tube, normal});
  }
  // The outline is already at full size in x and y, so only z is stretched.
  return Turn(outline, {1, 1, form.size.z / 2 / radius}, form);
}

MeshData Disc(const Form& form) {
  std::vector<Vec3> corners;
  for (int side = 0; side < form.sides; ++side) {
    // The same angles as in Turn, so a disc matches the end of an untapered cylinder with as many
    // sides.
    const Vec2 way = OnCircle(2 * kPi * (side + 0.5f) / form.sides);
    corners.push_back(Vec3(way.y, 0, way.x) * form.size * 0.5f);
  }
  MeshData data;
  AddFace(data, corners, kUp);
  return data;
}

MeshData Panel(const Form& form) {
  const float x = form.size.x / 2, y = form.size.y / 2;
  // When the cut reaches half the width or height, neighbouring corners meet, and AddFace skips
  // the empty triangles between them.
  const float cut = std::min({form.bevel, x, y});
  std::vector<Vec3> corners{{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}};
  if (cut > 0) {
    corners = {{cut - x, -y, 0}, {-x, cut - y, 0}, {-x, y - cut, 0}, {cut - x, y, 0},
               {x - cut, y, 0},  {x, y - cut, 0},  {x, cut - y, 0},  {x - cut, -y, 0}};
  }
  for (Vec3& corner : corners) corner = Tapered(corner, form);
  MeshData data;
  AddFace(data, corners, kForward);
  return data;
}

MeshData Plate(const Form& form) {
  const Vec3 front = kForward * (form.size.z / 2);
  MeshData data;
  for (int i = 0; i < Count(form.points); ++i) {
    const Vec3 a(form.points[i], 0), b(form.points[(i + 1) % Count(form.points)], 0);
    // A fan from the centre, one triangle for each edge, lets the outline bend inwards, as a
    // star's does. AddFace could not take such an outline whole, since it needs a convex face.
    AddFace(data, {front, a + front, b + front}, kForward);
    AddFace(data, {-front, a - front, b - front}, -kForward);
    // `a + b` points from the centre through the middle of the edge, which is outwards as long as
    // the centre lies inside.
    AddFace(data, {a + front, b + front, b - front, a - front}, a + b);
  }
  return data;
}

}  // namespace Quarrow::Primitives
