/*
 * Times copying a small tree of objects from a template and destroying the copy again. The `Limb`
 * components refer to other objects of the tree, so the copied tree holds references as well as
 * objects. The content is written and loaded once, before the loop, so reading it is not timed.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "support/test_world.h"

namespace Quarrow {
namespace {

struct Limb final : Component {
  static void Describe(Schema<Limb>& s) {
    s.Setting("length", &Limb::length);
    s.Setting("joint", &Limb::joint);
  }

  float length = 0;
  Ref<Object> joint;
};

// Twelve objects on three levels, each with a component that refers into the tree.
constexpr const char* kCreature = R"(
Limb: {length: 1, joint: Body}
children:
  Shadow: &leaf {Limb: {length: 1, joint: ..}}
  Warning: *leaf
  Centre: *leaf
  Body:
    Limb: {length: 2, joint: Head}
    children: {Head: *leaf, Chest: *leaf, Tail: *leaf, ArmL: *leaf, ArmR: *leaf, LegL: *leaf, LegR: *leaf}
)";

void InstantiateDestroy12(benchmark::State& state) {
  // Comes before the template is loaded, because its text names `Limb`.
  RegisterComponents<Limb>();
  TestWorld world;
  world.WriteContent("Creature.yaml", kCreature);
  const Ref<Object> creature = Resources::LoadTemplate("Creature");
  for (auto _ : state) {
    Instantiate(creature)->Destroy();
    // Inside the loop, so that its cost is timed too.
    world.GetWorld().GetScene().DestroyDoomed();
  }
}
BENCHMARK(InstantiateDestroy12)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quarrow
