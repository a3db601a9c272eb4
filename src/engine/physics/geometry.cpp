#include "engine/physics/geometry.h"

#include <ode/ode.h>

#include <algorithm>
#include <array>

#include "engine/core/error.h"

namespace Quarrow {
namespace {

constexpr float kSmallestHalfExtent = 1e-5f;

// The quadtree covers a square of the ground; what lies outside is still found, only more slowly.
// Its cuts fall on half units, so that a thing on whole coordinates lies in as few blocks as it
// can.
constexpr dReal kTreeCentre = 0.5;
constexpr dReal kTreeHalfWidth = 32;
constexpr int kTreeDepth = 5;

// ODE's quadtree splits its x and y, and its capsules lie along its z: so its z is our up.
using OdeVector = glm::dvec3;
OdeVector ToOde(Vec3 v) { return {v.z, v.x, v.y}; }
Vec3 FromOde(const dReal* v) { return OdeVector(v[1], v[2], v[0]); }

// False for not-a-number, too.
bool IsWithinReach(Vec3 v) {
  return std::abs(v.x) <= Geometry::kFarthest && std::abs(v.y) <= Geometry::kFarthest &&
         std::abs(v.z) <= Geometry::kFarthest;
}

bool IsSound(const Shape& shape) {
  const float norm = glm::dot(shape.rotation, shape.rotation);
  return IsWithinReach(shape.centre) && std::isnormal(norm) &&
         !glm::any(glm::isnan(shape.halfExtents));
}

// One of ODE's solids. It is told only what has changed, since most moves keep size and rotation.
class Geom {
 public:
  // Whether it can take that shape where it is.
  bool Takes(Shape::Kind kind) const { return !mId || kind == mShape.kind; }

  void Become(const Shape& shape) {
    const bool fresh = !mId || shape.kind != mShape.kind;
    if (fresh) mId.reset(Create(shape.kind));
    if (fresh || shape.halfExtents != mShape.halfExtents) Resize(shape);
    if (fresh || shape.rotation != mShape.rotation) Turn(shape.rotation);
    const OdeVector centre = ToOde(shape.centre);
    dGeomSetPosition(Id(), centre.x, centre.y, centre.z);
    mShape = shape;
  }

  // Leaves the solid to its space to destroy, and keeps its shape for `Renew`.
  void LeaveToSpace() { static_cast<void>(mId.release()); }

  // The same solid afresh, in no space.
  void Renew() { Become(mShape); }

  dGeomID Id() const { return mId.get(); }
  bool InSpace() const { return mId && dGeomGetSpace(Id()); }

 private:
  static dGeomID Create(Shape::Kind kind) {
    if (kind == Shape::Kind::Box) return dCreateBox(nullptr, 1, 1, 1);
    return kind == Shape::Kind::Sphere ? dCreateSphere(nullptr, 1) : dCreateCapsule(nullptr, 1, 1);
  }

  void Resize(const Shape& shape) {
    const Vec3 half = glm::clamp(shape.halfExtents, kSmallestHalfExtent, Geometry::kFarthest);
    if (shape.kind == Shape::Kind::Box) {
      const OdeVector size = ToOde(half * 2.f);
      dGeomBoxSetLengths(Id(), size.x, size.y, size.z);
    } else if (shape.kind == Shape::Kind::Sphere) {
      dGeomSphereSetRadius(Id(), half.x);
    } else {
      dGeomCapsuleSetParams(Id(), half.x, 2 * std::max(half.y - half.x, kSmallestHalfExtent));
    }
  }

  void Turn(Quat rotation) {
    const OdeVector axis = ToOde({rotation.x, rotation.y, rotation.z});
    const glm::dvec4 unit = glm::normalize(glm::dvec4(rotation.w, axis));
    const dQuaternion quaternion{unit[0], unit[1], unit[2], unit[3]};
    dGeomSetQuaternion(Id(), quaternion);
  }

  std::unique_ptr<dxGeom, decltype(&dGeomDestroy)> mId{nullptr, dGeomDestroy};
  Shape mShape;
};

// Positive inside the solid, negative outside.
dReal DepthIn(dGeomID solid, OdeVector point) {
  switch (dGeomGetClass(solid)) {
    case dBoxClass:
      return dGeomBoxPointDepth(solid, point.x, point.y, point.z);
    case dSphereClass:
      return dGeomSpherePointDepth(solid, point.x, point.y, point.z);
    default:
      return dGeomCapsulePointDepth(solid, point.x, point.y, point.z);
  }
}

Contact ToContact(Collider& collider, const dContactGeom& contact) {
  return {&collider, FromOde(contact.pos), FromOde(contact.normal),
          static_cast<float>(contact.depth)};
}

struct Library {
  Library() { dInitODE2(0); }
  ~Library() { dCloseODE(); }
};

}  // namespace

// ODE's quadtree takes a solid out by walking the list of the block that holds it, and a crowded
// block, or the root where everything beyond the tree lies, holds thousands. So a solid that goes
// is only switched off: it is left where it is, to its space, and every search passes over it.
// Once there are more of those than of solids in use, the next search first takes each space down
// whole, which destroys every solid in it in one walk, and builds it again of those in use.
// However many go, and in whatever order, each costs about the same. A solid that goes is not even
// told so, since a crowd of them would each be read, far apart in memory, only to be read again as
// they are swept.
struct Geometry::State {
  // Fewer switched-off solids than this are left where they are, however few are in use.
  static constexpr int kFewestToSweep = 256;

  struct TakeDown {
    void operator()(dSpaceID space) const { dSpaceDestroy(space); }
  };

  struct Solid {
    Geom geom;
    int group = 0;
    Collider* collider = nullptr;
  };

  ~State() { TakeDownSpaces(); }

  // Calls `meet` with each solid in use in the group whose bounds touch the probe's, and its
  // collider. Each solid knows its number, and one that is switched off is no longer the solid of
  // that number.
  template <class Meet>
  void Search(int group, dGeomID probe, Meet meet) const {
    struct Errand {
      const State& state;
      dGeomID probe;
      Meet& meet;
    } errand{*this, probe, meet};
    const dSpaceID space = At(spaces, group).get();
    dSpaceCollide2(reinterpret_cast<dGeomID>(space), probe, &errand,
                   [](void* data, dGeomID a, dGeomID b) {
                     const Errand& errand = *static_cast<Errand*>(data);
                     const dGeomID met = a == errand.probe ? b : a;
                     const auto number = reinterpret_cast<std::uintptr_t>(dGeomGetData(met));
                     const Solid& solid = errand.state.solids[number];
                     if (solid.geom.Id() == met) errand.meet(met, *solid.collider);
                   });
  }

  dSpaceID Space(int group) {
    auto& space = At(spaces, group);
    if (!space) {
      const dVector3 centre{kTreeCentre, kTreeCentre, 0};
      const dVector3 extents{kTreeHalfWidth, kTreeHalfWidth, kTreeHalfWidth};
      space.reset(dQuadTreeSpaceCreate(nullptr, centre, extents, kTreeDepth));
      dSpaceSetCleanup(space.get(), 1);  // It destroys its solids as it goes.
    }
    return space.get();
  }

  // The solid tells each search that meets it its number.
  void Add(std::size_t number) {
    const dGeomID id = solids[number].geom.Id();
    dGeomSetData(id, reinterpret_cast<void*>(number));
    // Until its space is next searched, a new solid's bounds read zero: ODE would file every new
    // one in the block at the origin, and then walk that block's list to move each to its own.
    dReal bounds[6];
    dGeomGetAABB(id, bounds);
    dSpaceAdd(Space(solids[number].group), id);
    ++inUse;
  }

  void SwitchOff(Solid& solid) {
    if (!solid.geom.Id()) return;
    solid.geom.LeaveToSpace();
    solid = {};
    ++switchedOff;
    --inUse;
  }

  // Before a search, so that many taken down at once are swept up once.
  void SweepIfDue() {
    if (switchedOff >= std::max(kFewestToSweep, inUse)) Sweep();
  }

  // Each space destroys what it holds, in use or switched off, in one walk of them.
  void TakeDownSpaces() {
    for (Solid& solid : solids) solid.geom.LeaveToSpace();
    for (auto& space : spaces) space.reset();
    switchedOff = inUse = 0;
  }

  // Once out of a space taken down whole, ODE would take a solid in no other, so those in use are
  // made afresh.
  void Sweep() {
    TakeDownSpaces();
    for (std::size_t number = 0; number < solids.size(); ++number) {
      if (!solids[number].collider) continue;
      solids[number].geom.Renew();
      Add(number);
    }
  }

  Library library;
  std::vector<Solid> solids;
  int switchedOff = 0;  // Left in their spaces, which destroy them.
  int inUse = 0;
  std::array<Geom, 3> probes;  // One of each kind.
  std::unique_ptr<dxGeom, decltype(&dGeomDestroy)> ray{dCreateRay(nullptr, 1), dGeomDestroy};
  std::array<std::unique_ptr<dxSpace, TakeDown>, kGroups> spaces;  // Each destroys its solids.
};

Geometry::Geometry() : mState(std::make_unique<State>()) {}
Geometry::~Geometry() = default;

void Geometry::Place(int solid, int group, const Shape& shape, Collider& collider) {
  if (!IsSound(shape)) return Remove(solid);
  if (solid >= Count(mState->solids)) mState->solids.resize(solid + 1);
  State::Solid& placed = At(mState->solids, solid);
  if (!placed.geom.Takes(shape.kind)) mState->SwitchOff(placed);
  placed.geom.Become(shape);
  if (placed.geom.InSpace()) return;
  placed.group = group;
  placed.collider = &collider;
  mState->Add(solid);
}

void Geometry::Remove(int solid) {
  if (HasIndex(mState->solids, solid)) mState->SwitchOff(mState->solids[solid]);
}

void Geometry::CastRay(Vec3 origin, Vec3 direction, float length, int group,
                       std::vector<Contact>& found) {
  mState->SweepIfDue();
  const dSpaceID space = At(mState->spaces, group).get();
  if (!space || !IsWithinReach(origin) || !(length > 0)) return;

  const OdeVector from = ToOde(origin);
  const OdeVector way = ToOde(direction);
  const dGeomID ray = mState->ray.get();
  dGeomRaySet(ray, from.x, from.y, from.z, way.x, way.y, way.z);
  dGeomRaySetLength(ray, std::min(length, kFarthest));

  mState->Search(group, ray, [&](dGeomID solid, Collider& collider) {
    dContactGeom contact;
    if (dCollide(ray, solid, 1, &contact, sizeof contact) == 0) return;
    // ODE reports the way out as well. From the very surface, only a ray that heads in counts.
    constexpr dReal kHair = 1e-6;
    const dReal depth = DepthIn(solid, from);
    if (depth > 0 || (depth > -kHair && DepthIn(solid, from + way * kHair) <= depth)) return;
    found.push_back(ToContact(collider, contact));
  });
}

void Geometry::Overlap(const Shape& shape, int group, int pointsEach, std::vector<Contact>& found) {
  mState->SweepIfDue();
  const dSpaceID space = At(mState->spaces, group).get();
  if (!space || !IsSound(shape)) return;

  Geom& probe = At(mState->probes, static_cast<int>(shape.kind));
  probe.Become(shape);
  mState->Search(group, probe.Id(), [&](dGeomID solid, Collider& collider) {
    std::array<dContactGeom, kMostPoints> contacts;
    const int count = dCollide(probe.Id(), solid, std::clamp(pointsEach, 1, kMostPoints),
                               contacts.data(), sizeof(dContactGeom));
    for (int i = 0; i < count; ++i) found.push_back(ToContact(collider, contacts[i]));
  });
}

}  // namespace Quarrow
