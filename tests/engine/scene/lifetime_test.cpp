#include <gmock/gmock.h>

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "probe.h"

namespace Quarrow {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr float kOneStep = 0.021f;

TEST(Frame, RunsHooksPhaseByPhaseInCreationOrder) {
  TestWorld world;
  const Ref<Probe> a = Probe::Named("a");
  Probe::Named("b");
  EXPECT_EQ(Diary::Take(), "a.create a.enable b.create b.enable");

  a->Owner().Destroy();
  world.Step(kOneStep);
  EXPECT_EQ(Diary::Take(),
            "a.first b.first a.step b.step a.update b.update a.late b.late a.disable a.destroy");
  EXPECT_FALSE(a);
  EXPECT_THROW(a->Owner(), Error);

  world.GetWorld().Quit();
  EXPECT_EQ(Diary::Take(), "b.quit");
}

TEST(Frame, StepsFollowTheTimeScaleAndAStallIsCapped) {
  struct Case {
    float scale, frame;
    int frames, steps;
  };
  for (auto [scale, frame, frames, steps] :
       {Case{1, 0.0101f, 100, 50}, {3, 0.0101f, 100, 151}, {0, 0.1f, 10, 0}, {1, 60, 1, 10}}) {
    TestWorld world;
    int counted = 0;
    Probe::Named("a")->on["step"] = [&] { ++counted; };
    Time::SetScale(scale);
    for (int i = 0; i < frames; ++i) world.Step(frame);
    EXPECT_EQ(counted, steps) << "scale " << scale << ", frames of " << frame;
  }
}

TEST(Frame, GoesOnAfterAnErrorAndNamesTheCulprit) {
  TestWorld world;
  Probe::Named("Clumsy")->on["update"] = [] { Ref<Object>()->Destroy(); };
  Probe::Named("b");
  world.Step();
  EXPECT_THAT(Diary::Take(), HasSubstr("b.update"));
  EXPECT_THAT(world.TakeErrors(), ElementsAre(AllOf(HasSubstr("Clumsy"), HasSubstr("missing"))));
}

TEST(Frame, StoresWhatItChangedWithoutAQuit) {
  TestWorld world;
  Probe::Named("a")->on["late"] = [] { World::Current().Prefs().SetString("coins", "7"); };
  world.Step();
  EXPECT_EQ(Preferences(world.DataFolder()).GetString("coins"), "7");
}

TEST(Lifetime, CreationWaitsUntilTheObjectIsFirstActive) {
  TestWorld world;
  const Ref<Object> parent = Object::Create("parent");
  parent->SetActive(false);
  const Ref<Probe> a = Probe::Named("a", parent);
  Probe::Named("never", parent)->Owner().Destroy();
  world.Step();
  EXPECT_EQ(Diary::Take(), "");
  EXPECT_TRUE(FindAll<Probe>().empty());

  parent->SetActive(true);
  a->SetEnabled(false);
  EXPECT_EQ(Diary::Take(), "a.create a.enable a.disable");
  EXPECT_THAT(FindAll<Component>(), ElementsAre(a));
}

TEST(Lifetime, AnObjectMayEndItselfFromAnyHook) {
  for (const std::string hook :
       {"enable", "first", "step", "update", "late", "disable", "destroy"}) {
    TestWorld world;
    const Ref<Probe> a = Probe::Named("a");
    const Ref<Probe> child = Probe::Named("child", a->Owner());
    a->Owner().SetActive(false);
    a->on[hook] = [&] {
      a->Owner().SetActive(false);
      a->Owner().Destroy();
      child->Owner().Destroy();
    };
    a->Owner().SetActive(true);
    world.Step(kOneStep);
    if (a) a->Owner().Destroy();
    world.Step(kOneStep);
    EXPECT_FALSE(a || child) << hook;
    EXPECT_THAT(Diary::Take(), ::testing::EndsWith("a.destroy child.destroy")) << hook;
  }
}

TEST(Lifetime, DestroyingSomeLeavesTheRestInTheirOrder) {
  TestWorld world;
  std::vector<Ref<Probe>> probes;
  for (const char* name : {"p0", "p1", "p2", "p3", "p4", "p5", "p6"}) {
    probes.push_back(Probe::Named(name));
  }
  const Ref<Probe> child = Probe::Named("child", probes[2]->Owner());
  world.Step(kOneStep);

  for (const int doomed : {0, 2, 5}) probes[doomed]->Owner().Destroy();
  child->Owner().Destroy();  // Doomed twice over, with its parent.
  Probe::Named("newcomer")->Owner().Destroy();
  world.Step(kOneStep);
  Diary::Take();

  world.Step(kOneStep);
  EXPECT_EQ(Diary::Take(),
            "p1.step p3.step p4.step p6.step p1.update p3.update p4.update p6.update "
            "p1.late p3.late p4.late p6.late");
  EXPECT_EQ(FindAll<Probe>(),
            (std::vector<Ref<Probe>>{probes[1], probes[3], probes[4], probes[6]}));
}

TEST(Lifetime, ADelayedDestructionCountsGameTime) {
  TestWorld world;
  const Ref<Object> object = Object::Create("a");
  object->Destroy(1);
  Time::SetScale(2);
  world.RunFor(0.45f);
  EXPECT_TRUE(object);
  world.RunFor(0.1f);
  EXPECT_FALSE(object);
}

TEST(SceneLoad, EndsTheOldSceneFirstButForWhatIsKept) {
  RegisterComponents<Probe>();
  TestWorld world({.scenes = {"Only"}});
  world.WriteContent("Only.yaml", "children: {a: {Probe: }}");
  world.Step();
  const Ref<Object> old = Object::Find("a");
  const Ref<Object> kept = Object::Create("kept");
  kept->KeepAcrossLoads();
  Diary::Take();

  world.GetWorld().LoadScene(0);
  EXPECT_TRUE(old);
  world.Step();
  EXPECT_THAT(Diary::Take(),
              ::testing::StartsWith("a.disable a.destroy a.create a.enable a.first"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(old);  // Though the new scene has taken over its slot.
  EXPECT_THROW(old->Name(), Error);
  EXPECT_THROW(world.GetWorld().LoadScene(1), Error);
}

TEST(SceneLoad, TakesAlongWhatTheOldSceneMakesAsItEnds) {
  TestWorld world({.scenes = {"Empty"}});
  world.WriteContent("Empty.yaml", "children:");
  Probe::Named("monster")->on["destroy"] = [] { Probe::Named("debris"); };

  world.Step();
  EXPECT_FALSE(Object::Find("debris"));
  EXPECT_THAT(Diary::Take(), ::testing::EndsWith("debris.disable debris.destroy"));
}

TEST(Tree, AMoveToAnotherParentIsFinishedThoughAHookRaises) {
  struct Homesick final : Component {
    void OnReparented() override { throw Error("oops"); }
  };
  TestWorld world;
  const Ref<Object> child = Object::Create("child");
  child->Add<Homesick>();

  child->SetParent(world.Spawn("active: false"));
  EXPECT_FALSE(child->IsActive());
  EXPECT_THAT(world.TakeErrors(), ::testing::ElementsAre("Homesick on 'child': oops"));
}

TEST(Tree, PosesComposeAndFollowTheParent) {
  TestWorld world;
  const Ref<Object> parent = world.Spawn("{position: [1, 0, 0], rotation: [0, 90, 0], scale: 2}");
  const Ref<Object> child = world.Spawn("position: [0, 0, 1]", parent);
  EXPECT_LT(glm::distance(child->Position(), Vec3(3, 0, 0)), 1e-5f);
  parent->SetPosition({0, 5, 0});
  EXPECT_LT(glm::distance(child->Position(), Vec3(2, 5, 0)), 1e-5f);
  child->SetPosition({0, 5, 4});
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(-2, 0, 0)), 1e-5f);
  EXPECT_THROW(parent->SetParent(child), Error);
}

TEST(Tree, SiblingsCanBeReordered) {
  TestWorld world;
  const Ref<Object> parent = world.Spawn("children: {a: , b: , c: , d: }");
  parent->FindChild("a")->SetSiblingIndex(2);
  parent->FindChild("d")->MakeFirstSibling();
  parent->FindChild("b")->MakeLastSibling();
  std::string order;
  for (const auto& child : parent->Children()) order += child->Name();
  EXPECT_EQ(order, "dcab");
}

TEST(Tree, AnInterpolatedObjectIsDrawnMovingEvenly) {
  TestWorld world;
  const Ref<Probe> probe = Probe::Named("a");
  Object& object = probe->Owner();
  object.SetInterpolated(true);
  probe->on["step"] = [&] { object.SetPosition(object.Position() + kRight * Time::kFixedStep); };
  world.RunFor(0.1f);
  for (int frame = 0; frame < 12; ++frame) {
    world.Step();
    EXPECT_NEAR(object.DrawnPose().position.x, Time::Now() - Time::kFixedStep, 1e-4f);
  }
}

}  // namespace
}  // namespace Quarrow
