/*
 * Checks rays, sweeps and overlaps against hand-worked scenes, and against a brute-force answer
 * for many random boxes. Results are compared as joined object names, so a wrong order fails as
 * well as a wrong set. Random scenes use fixed seeds, which makes a failure repeatable. Apart from
 * destruction, which is followed by a world step, changes to objects are expected to show in the
 * very next query.
 */
#include "engine/physics/queries.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/random.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

constexpr LayerMask kAll = LayerMask::All();

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 1e-3f; }

std::string NamesOf(const std::vector<Ref<Collider>>& colliders) {
  std::string names;
  for (const Ref<Collider>& collider : colliders) names += collider->Owner().Name();
  return names;
}

std::string NamesOf(const std::vector<Hit>& hits) {
  std::string names;
  for (const Hit& hit : hits) names += hit.collider->Owner().Name();
  return names;
}

// The exact answer: how far along the ray it first enters the unit cube about `box`, or infinity.
float EntryInto(const Object& box, Vec3 origin, Vec3 way) {
  const Vec3 a = (box.Position() - 0.5f - origin) / way;
  const Vec3 b = (box.Position() + 0.5f - origin) / way;
  // For each axis, `in` is where the ray passes the first of the cube's two planes and `out` where
  // it passes the second. The ray is inside between the latest entry and the earliest exit. A cube
  // at z = 5, seen from the origin along z, gives 4.5. This holds only for unturned cubes of size
  // 1 and for a `way` of length 1.
  const Vec3 in = glm::min(a, b), out = glm::max(a, b);
  const float entry = std::max({in.x, in.y, in.z});
  // A negative entry means that the ray starts inside or has passed the cube, which the queries do
  // not count either.
  const bool meets = entry >= 0 && entry <= std::min({out.x, out.y, out.z});
  return meets ? entry : std::numeric_limits<float>::infinity();
}

TEST(PhysicsQueries, ARayMeetsEachShapeWhereItsPoseAndScalePutIt) {
  struct Case {
    const char* object;
    float distance;
    Vec3 normal = -kForward;
  };
  // Distances follow from the pose. The scale of -2 moves the centre from 5 to 3 and makes the
  // half size 1, so 2. The box that ignores its scale keeps its half size, 5 - 0.5. The sphere
  // takes the largest scale, 5 - 3. The capsule is met on its side at 4.5 when upright, and at its
  // tip, 5 - 2, when turned along the ray.
  const Case cases[] = {
      {"{position: [0, 0, 5], BoxCollider: {size: [1, 1, 4]}}", 3},
      {"{position: [0, 0, 5], scale: -2, BoxCollider: {centre: [0, 0, 1]}}", 2},
      {"{position: [0, 0, 5], scale: 0, BoxCollider: {ignoresScale: true, isTrigger: true}}", 4.5f},
      {"{position: [0, 0, 5], rotation: [0, 30, 0], BoxCollider: {size: [9, 9, 0]}}",
       5,
       {-0.5f, 0, -0.866f}},
      {"{position: [0, 0, 5], scale: [1, 3, 1], SphereCollider: {radius: 1}}", 2},
      {"{position: [0, 1, 5], CapsuleCollider: {height: 4}}", 4.5f},
      {"{position: [0, 0, 5], rotation: [90, 0, 0], CapsuleCollider: {height: 4}}", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    TestWorld world;
    world.Spawn(c.object);
    // The direction is 7 long, yet the distance must come back in world units and not in multiples
    // of it.
    const auto hit = Physics::CastRay({}, kForward * 7.f, 10, kAll);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_THAT(hit->point, IsNear(kForward * c.distance));
    EXPECT_THAT(hit->normal, IsNear(c.normal));
    EXPECT_FALSE(Physics::CastRay({}, kForward, c.distance - 0.01f, kAll));
  }
}

TEST(PhysicsQueries, ARayIgnoresWhatItStartsInsideOrIsLeaving) {
  for (const char* object : {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {}"}) {
    SCOPED_TRACE(object);
    TestWorld world;
    world.Spawn(object);
    const Vec3 onSurface{0.5f, 0, 0};
    EXPECT_FALSE(Physics::CastRay({0.2f, 0, 0}, kRight, 5, kAll));
    EXPECT_FALSE(Physics::CastRay({0.2f, 0, 0}, -kRight, 5, kAll));
    EXPECT_FALSE(Physics::CastRay(onSurface, {1, 0, 1}, 5, kAll));
    // From the same point on the surface, a ray going outwards finds nothing, while one going
    // inwards hits at once.
    const auto headingIn = Physics::CastRay(onSurface, {-1, 0, 0.2f}, 5, kAll);
    ASSERT_TRUE(headingIn);
    EXPECT_NEAR(headingIn->distance, 0, 1e-5f);
    EXPECT_THAT(headingIn->normal, IsNear(kRight));
  }
}

TEST(PhysicsQueries, TheySeeEveryChangeAtOnce) {
  TestWorld world;
  const Ref<Object> parent = Object::Create("Parent");
  const Ref<Object> box = world.Spawn("{layer: Wall, BoxCollider: {}}", parent);
  const auto found = [](float x, const char* layer) {
    return !Physics::OverlapSphere({x, 0, 0}, 0.1f, LayerMask::Named(layer)).empty();
  };
  EXPECT_TRUE(found(0, "Wall"));
  EXPECT_FALSE(found(0, "Hero"));

  // Only the parent moves, and the child's collider has to follow without a world step.
  parent->SetPosition({500, 0, 0});
  EXPECT_FALSE(found(0, "Wall"));
  EXPECT_TRUE(found(500, "Wall"));

  parent->SetPosition({3, 0, 0});
  box->SetLayer(Layer::Named("Hero"));
  EXPECT_TRUE(found(3, "Hero"));
  EXPECT_FALSE(found(3, "Wall"));

  box->Get<BoxCollider>()->size = Vec3(5);
  // Writing to the field alone is not enough for the test; the settings are applied before the
  // query. The box then spans 0.5 to 5.5 and reaches 5.
  box->Get<BoxCollider>()->ApplySettings();
  EXPECT_TRUE(found(5, "Hero"));

  parent->SetActive(false);
  EXPECT_FALSE(found(3, "Hero"));
  // Moved while inactive, so the collider has to come back at the new place and not where it was
  // switched off.
  parent->SetPosition({-9, 0, 0});
  parent->SetActive(true);
  EXPECT_TRUE(found(-9, "Hero"));

  // Changed right before it goes with its parent: the change must not bring the box back.
  box->SetLocalScale(2);
  parent->Destroy();
  world.Step();
  EXPECT_FALSE(found(-9, "Hero"));
}

TEST(PhysicsQueries, ResultsComeNearestFirstOrInCreationOrder) {
  TestWorld world;
  const Ref<Object> a = world.Spawn("{name: A, position: [0, 0, 6], BoxCollider: {}}");
  world.Spawn("{name: B, position: [0, 0, 2], layer: Wall, BoxCollider: {}}");
  world.Spawn("{name: C, position: [0, 0, 2], BoxCollider: {}}");
  world.Spawn("{name: D, position: [1.2, 0, 4], SphereCollider: {}}");
  // Switching A off and on must not move it behind the others in creation order.
  a->SetActive(false);
  a->SetActive(true);

  // B and C are both 1.5 away, so creation order decides between them. D misses, as its edge is
  // 0.7 from the ray.
  EXPECT_EQ(NamesOf(Physics::CastRayAll({}, kForward, 10, kAll)), "BCA");
  EXPECT_EQ(Physics::CastRay({}, kForward, 10, kAll)->collider->Owner().Name(), "B");
  EXPECT_EQ(NamesOf(Physics::OverlapSphere({0, 0, 4}, 2, kAll)), "ABCD");
  EXPECT_EQ(NamesOf(Physics::OverlapBox({0, 0, 4}, {0.6f, 1, 2}, kAll)), "ABC");
  // A sweep of length 0 finds what the sphere touches at the start. All hits are then at distance
  // 0 and come in creation order.
  EXPECT_EQ(NamesOf(Physics::SweepSphere({0, 0, 5}, 1.5f, kUp, 0, kAll)), "AD");

  const std::vector<Hit> swept = Physics::SweepSphere({}, 1, kForward, 10, kAll);
  ASSERT_EQ(NamesOf(swept), "BCDA");
  EXPECT_NEAR(swept[0].distance, 0.5f, 1e-3f);
  EXPECT_THAT(swept[0].normal, IsNear(-kForward));
  // The swept sphere meets D when their centres are 1 + 0.5 apart. With 1.2 of that sideways, 0.9
  // remains along z, and 4 - 0.9 = 3.1.
  EXPECT_NEAR(swept[2].distance, 3.1f, 1e-3f);
}

TEST(PhysicsQueries, ShortRaysAmongMovingBoxesMatchTheExactAnswer) {
  TestWorld world;
  Generator random(7);
  const auto somewhere = [&] { return Vec3{random.Range(-6.f, 6.f), 0, random.Range(0.f, 40.f)}; };
  std::vector<Ref<Object>> boxes(60);
  for (Ref<Object>& box : boxes) box = world.Spawn("BoxCollider: {}");

  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    // One box moves before each ray, so the query cannot rely on where things were at the previous
    // one.
    random.Pick(boxes)->SetPosition(somewhere());
    const Vec3 origin = somewhere();
    const Vec3 way = random.OnUnitSphere();
    float nearest = 2;
    for (const Ref<Object>& box : boxes) nearest = std::min(nearest, EntryInto(*box, origin, way));
    const auto hit = Physics::CastRay(origin, way, 2, kAll);
    // A miss counts as the ray's full length, which is also where `nearest` starts, so both sides
    // agree when nothing is met.
    ASSERT_NEAR(hit ? hit->distance : 2, nearest, 1e-3f);
    hits += hit.has_value();
  }
  // Guards the test itself: if nearly all rays missed, the comparison would prove little.
  EXPECT_GT(hits, 100);
}

// Boxes go many at a time and in no order, others take their places, some move or change layer,
// and every answer stays what the boxes that remain would give. Most lie beyond the ground's
// square, where the library keeps them all together.
TEST(PhysicsQueries, ManyCollidersGoneInAnyOrderLeaveTheAnswersExact) {
  TestWorld world;
  Generator random(11);
  const LayerMask monsters = LayerMask::Named("Monster");
  const auto somewhere = [&] {
    return Vec3{random.Range(-5, 6), 0, random.Range(0, 300)} + random.InUnitSphere() * 0.3f;
  };
  std::vector<Ref<Object>> boxes;
  const auto spawn = [&](int count) {
    for (int i = 0; i < count; ++i) {
      boxes.push_back(world.Spawn("{layer: Monster, BoxCollider: {}}"));
      boxes.back()->SetName("b" + std::to_string(boxes.back()->Id()));
      boxes.back()->SetPosition(somewhere());
    }
  };
  const auto isMonster = [&](const Ref<Object>& box) {
    return box->GetLayer() == Layer::Named("Monster");
  };

  spawn(900);
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    Physics::OverlapSphere({}, 1, monsters);  // Each box is in place before any goes.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Shuffles with the seeded generator, so the boxes that go are a random but repeatable
      // choice. The upper bound is exclusive, or the last index would run past the end.
      std::swap(boxes[i], boxes[random.Range(static_cast<int>(i), Count(boxes))]);
    }
    // Two fifths go each round: of 900 boxes 540 stay, and 150 new ones make 690. From the fourth
    // round on nothing is added, and 107 are left at the end.
    const std::size_t going = boxes.size() * 2 / 5;
    for (std::size_t i = 0; i < going; ++i) boxes[i]->Destroy();
    world.Step();
    boxes.erase(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(going));
    spawn(round < 3 ? 150 : 0);
    for (int i = 0; i < 40; ++i) random.Pick(boxes)->SetPosition(somewhere());
    for (int i = 0; i < 10; ++i) {
      random.Pick(boxes)->SetLayer(Layer::Named(random.Chance(50) ? "Wall" : "Monster"));
    }

    std::vector<Ref<Object>> expected;
    for (const Ref<Object>& box : boxes) {
      const Vec3 apart = glm::abs(box->Position() - Vec3(0, 0, 100));
      // Two boxes overlap when their centres are closer on each axis than the sum of their half
      // sizes: 3, 1 and 60 from the query, plus 0.5 from the collider.
      if (isMonster(box) && apart.x < 3.5f && apart.y < 1.5f && apart.z < 60.5f) {
        expected.push_back(box);
      }
    }
    // Ids stand in for creation order, in which overlaps are returned.
    std::ranges::sort(expected, {}, &Object::Id);
    std::string names;
    for (const Ref<Object>& box : expected) names += box->Name();
    EXPECT_EQ(NamesOf(Physics::OverlapBox({0, 0, 100}, {3, 1, 60}, monsters)), names);

    for (int i = 0; i < 300; ++i) {
      const Vec3 origin = somewhere();
      const Vec3 way = random.OnUnitSphere();
      float nearest = 3;
      for (const Ref<Object>& box : boxes) {
        if (isMonster(box)) nearest = std::min(nearest, EntryInto(*box, origin, way));
      }
      const auto hit = Physics::CastRay(origin, way, 3, monsters);
      ASSERT_NEAR(hit ? hit->distance : 3, nearest, 1e-3f);
    }
  }
}

TEST(PhysicsQueries, NoNumberUpsetsThem) {
  using Limits = std::numeric_limits<float>;
  const std::array hostile{1e-30f, 1e6f, -1e30f, Limits::infinity(), Limits::quiet_NaN()};
  // Zero is listed three times to make flat shapes, directions without length and exact contact
  // frequent.
  const std::array touching{0.f, 0.f, 0.f, 0.5f, -0.5f, 1.f, -1.f};
  Generator random(3);
  const auto number = [&] {
    return random.Chance(5) ? random.Pick(hostile) : random.Pick(touching);
  };
  const auto vector = [&] { return Vec3{number(), number(), number()}; };

  TestWorld world;
  const std::array objects{world.Spawn("BoxCollider: {}"), world.Spawn("SphereCollider: {}"),
                           world.Spawn("CapsuleCollider: {}")};
  for (int i = 0; i < 20000; ++i) {
    const Ref<Object> object = random.Pick(objects);
    object->SetLocalPosition(vector());
    object->SetLocalScale(vector());
    object->SetLocalRotation(FromEuler(vector() * 180.f));
    // The results are not looked at, since many have no meaningful value. The calls only have to
    // return.
    Physics::CastRayAll(vector(), vector(), number(), kAll);
    Physics::SweepSphere(vector(), number(), vector(), number(), kAll);
    Physics::OverlapBox(vector(), vector(), kAll);
  }

  world.Spawn("{name: Sound, layer: Wall, position: [0, 0, 50], BoxCollider: {}}");
  const LayerMask walls = LayerMask::Named("Wall");
  // After all that, an ordinary box must still be found, even by an endless ray. Its own layer
  // keeps the three battered objects out of the answer.
  EXPECT_EQ(NamesOf(Physics::CastRayAll({}, kForward, Limits::infinity(), walls)), "Sound");
  EXPECT_FALSE(Physics::CastRay({}, {}, 100, walls));
}

}  // namespace
}  // namespace Quarrow
