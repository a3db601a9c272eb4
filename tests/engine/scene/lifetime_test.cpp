#include <gmock/gmock.h>

#include "engine/scene/game_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "probe.h"
#include "support/allocations/counted_allocations.h"

namespace Quarrow {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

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

Routine AtTheNextFrame(std::function<void()> action) {
  co_await NextFrame();
  action();
}

// A component that was switched off, by its object or by itself, and is switched on again, from
// outside the frame or from one of its phases, runs in its place among the rest. A pass that has
// not reached it yet meets it there in that very pass.
TEST(Frame, AComponentSwitchedBackOnRunsInItsCreationPlace) {
  struct Case {
    std::string from;  // Where b is switched on again: "" between frames.
    bool hadFirstFrame;
    std::string diary;
  };
  const std::string inOrder =
      "a.step b.step c.step a.update b.update c.update a.late b.late c.late";
  const Case cases[] = {
      {"", true, "b.enable " + inOrder},
      {"a.step", true,
       "a.step b.enable b.step c.step a.update b.update c.update a.late b.late c.late"},
      {"c.step", true, "a.step c.step b.enable a.update b.update c.update a.late b.late c.late"},
      {"a.update", true, "a.step c.step a.update b.enable b.update c.update a.late b.late c.late"},
      {"c.update", true, "a.step c.step a.update c.update b.enable a.late b.late c.late"},
      {"routine", true, "a.step c.step a.update c.update b.enable a.late b.late c.late"},
      {"", false, "b.enable b.first " + inOrder},
      {"a.update", false,
       "a.step c.step a.update b.enable b.first b.update c.update a.late b.late c.late"},
  };
  for (const bool wholeObject : {true, false}) {
    for (const auto& [from, hadFirstFrame, diary] : cases) {
      const std::string story = (wholeObject ? "object, from " : "component, from ") + from +
                                (hadFirstFrame ? "" : ", before its first frame");
      TestWorld world;
      std::map<std::string, Ref<Probe>> probes;
      for (const char* name : {"a", "b", "c"}) probes[name] = Probe::Named(name);
      const auto switchB = [&, b = probes["b"]](bool on) {
        wholeObject ? b->Owner().SetActive(on) : b->SetEnabled(on);
      };
      if (hadFirstFrame) world.Step(kOneStep);
      Diary::Take();
      switchB(false);
      world.Step(kOneStep);
      world.Step(kOneStep);
      EXPECT_THAT(Diary::Take(), AllOf(HasSubstr("b.disable"), Not(HasSubstr("b.step")))) << story;

      if (from.empty()) {
        switchB(true);
      } else if (from == "routine") {
        probes["a"]->StartRoutine(AtTheNextFrame([&] { switchB(true); }));
      } else {
        const std::size_t dot = from.find('.');
        probes[from.substr(0, dot)]->on[from.substr(dot + 1)] = [&] { switchB(true); };
      }
      world.Step(kOneStep);
      EXPECT_EQ(Diary::Take(), diary) << story;
      world.Step(kOneStep);
      EXPECT_EQ(Diary::Take(), inOrder) << story;
    }
  }
}

// What a hook creates runs from the next pass on; a component switched off and on again within one
// frame keeps its place.
TEST(Frame, WhatChangesDuringAPassTakesItsTurnInOrder) {
  TestWorld world;
  const Ref<Probe> a = Probe::Named("a");
  const Ref<Probe> b = Probe::Named("b");
  const Ref<Probe> c = Probe::Named("c");
  world.Step(kOneStep);
  Diary::Take();

  bool once = true;
  a->on["update"] = [&] {
    if (!once) return;
    Probe::Named("d");
    b->Owner().SetActive(false);
  };
  c->on["update"] = [&] {
    if (std::exchange(once, false)) b->Owner().SetActive(true);
  };
  world.Step(kOneStep);
  EXPECT_EQ(Diary::Take(),
            "a.step b.step c.step a.update d.create d.enable b.disable c.update b.enable "
            "a.late b.late c.late d.first d.late");
  world.Step(kOneStep);
  EXPECT_EQ(Diary::Take(),
            "a.step b.step c.step d.step a.update b.update c.update d.update "
            "a.late b.late c.late d.late");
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

// Pooled objects stop and start again, often many in one frame. Once the hook lists have held them
// all, they take them back without asking for memory, however many come back at once.
TEST(Frame, APoolThatStartsAgainAsksForNoMemory) {
  struct Ticker final : Component {
    void OnUpdate() override { ++ticks; }
    int ticks = 0;
  };
  TestWorld world;
  std::vector<Ref<Ticker>> pool;
  for (int i = 0; i < 65; ++i) pool.push_back(Object::Create("ticker")->Add<Ticker>());
  const auto switchFirst = [&](int count, bool on) {
    for (int i = 0; i < count; ++i) pool[i]->Owner().SetActive(on);
    world.Step(kOneStep);
  };
  world.Step(kOneStep);
  switchFirst(64, false);  // The newest runs on, so those that come back come back among the rest.
  switchFirst(1, true);
  switchFirst(1, false);

  const std::int64_t before = AllocationsOnThisThread();
  switchFirst(64, true);
  EXPECT_EQ(AllocationsOnThisThread() - before, 0);
  EXPECT_EQ(pool[63]->ticks, 2);
  EXPECT_EQ(pool[64]->ticks, 5);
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

// A kind that loses many of its members at once stops noting which, and is looked through whole;
// so it is, though a hook fills it with newcomers before the frame ends.
TEST(Lifetime, ManyOfAKindThatGoAreAllForgottenThoughNewcomersCrowdIn) {
  TestWorld world;
  std::vector<Ref<Probe>> probes;
  for (const char* name : {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7"}) {
    probes.push_back(Probe::Named(name));
  }
  std::vector<Ref<Probe>> staying(probes.begin() + 2, probes.begin() + 7);
  probes[7]->on["destroy"] = [&] {
    for (int i = 0; i < 100; ++i) staying.push_back(Probe::Named("newcomer"));
  };
  world.Step(kOneStep);

  for (const int doomed : {0, 1, 7}) probes[doomed]->Owner().Destroy();
  world.RunFor(0.5f);  // Long enough for their memory to be given back.
  EXPECT_EQ(FindAll<Probe>(), staying);
}

// Whatever order they were destroyed in, those that go together take their leave in the order they
// were made; one that a leaving hook destroys goes after them.
TEST(Lifetime, ThoseThatGoTogetherLeaveInCreationOrder) {
  TestWorld world;
  const Ref<Probe> a = Probe::Named("a"), b = Probe::Named("b"), c = Probe::Named("c");
  a->on["destroy"] = [&] { b->Owner().Destroy(); };
  world.Step(kOneStep);
  Diary::Take();

  c->Owner().Destroy();
  a->Owner().Destroy();
  world.Step(kOneStep);
  EXPECT_EQ(Diary::Take(),
            "a.step b.step c.step a.update b.update c.update a.late b.late c.late "
            "a.disable a.destroy c.disable c.destroy b.disable b.destroy");
  EXPECT_FALSE(a || b || c);
}

// As the objects of a frame go, a hook may send a child of one of them off on its own, give it an
// object that was staying, and move one that has gone already: the first stays and runs on, the
// second goes with its new parent, and the third leaves the parent it was given.
TEST(Lifetime, AnObjectMovedAsOthersGoGoesWithTheTreeItEndsIn) {
  TestWorld world;
  const Ref<Probe> doomed = Probe::Named("doomed");
  const Ref<Probe> sentOff = Probe::Named("sentOff", doomed->Owner());
  const Ref<Probe> takenIn = Probe::Named("takenIn");
  const Ref<Probe> gone = Probe::Named("gone");
  const Ref<Probe> mover = Probe::Named("mover");
  const Ref<Probe> other = Probe::Named("other");
  mover->on["destroy"] = [&] {
    sentOff->Owner().SetParent({});
    takenIn->Owner().SetParent(doomed->Owner());
    gone->Owner().SetParent(other->Owner());
  };
  world.Step(kOneStep);

  doomed->Owner().Destroy();
  gone->Owner().Destroy();
  mover->Owner().Destroy();
  world.Step(kOneStep);
  Diary::Take();
  EXPECT_FALSE(doomed || takenIn || gone || mover);
  EXPECT_EQ(other->Owner().ChildCount(), 0);
  std::string running;
  for (const Ref<Probe>& probe : FindAll<Probe>()) running += probe->Owner().Name() + " ";
  EXPECT_EQ(running, "sentOff other ");

  world.Step(kOneStep);
  EXPECT_EQ(Diary::Take(),
            "sentOff.step other.step sentOff.update other.update sentOff.late other.late");
}

// Many of a parent's children going at once, or a few of many, or some that were moved out of the
// order they were made in.
TEST(Lifetime, ChildrenThatGoLeaveTheirSiblingsInOrder) {
  struct Case {
    std::vector<int> doomed;
    bool withGrandchildren;
    std::vector<int> madeFirst;  // In turn, before any goes.
    const char* left;
  };
  const Case cases[] = {
      {{9, 3, 1, 4, 3}, true, {}, "c0 c2 c5 c6 c7 c8 c10 c11 c12 c13 c14 c15 c16 c17 c18 c19"},
      {{3, 10}, false, {}, "c0 c1 c2 c4 c5 c6 c7 c8 c9 c11 c12 c13 c14 c15 c16 c17 c18 c19"},
      {{2, 15, 11}, false, {11, 15}, "c0 c1 c3 c4 c5 c6 c7 c8 c9 c10 c12 c13 c14 c16 c17 c18 c19"},
  };
  for (const auto& [doomed, withGrandchildren, madeFirst, left] : cases) {
    SCOPED_TRACE(left);
    TestWorld world;
    const Ref<Object> parent = Object::Create("parent");
    std::vector<Ref<Probe>> children;
    for (int i = 0; i < 20; ++i) children.push_back(Probe::Named("c" + std::to_string(i), parent));
    for (const int child : madeFirst) children[child]->Owner().MakeFirstSibling();
    const Ref<Probe> underGoing = Probe::Named("g", children[4]->Owner());
    const Ref<Probe> underStaying = Probe::Named("h", children[7]->Owner());
    world.Step(kOneStep);

    for (const int child : doomed) children[child]->Owner().Destroy();
    if (withGrandchildren) {
      underGoing->Owner().Destroy();  // Doomed twice over, with its parent.
      underStaying->Owner().Destroy();
    }
    world.Step(kOneStep);
    Diary::Take();

    std::string names;
    for (const auto& child : parent->Children())
      names += (names.empty() ? "" : " ") + child->Name();
    EXPECT_EQ(names, left);
    std::string running;
    for (const Ref<Probe>& probe : FindAll<Probe>()) {
      running += (running.empty() ? "" : " ") + probe->Owner().Name();
    }
    EXPECT_EQ(running, withGrandchildren ? names : names + " g h");
    EXPECT_EQ(children[7]->Owner().ChildCount(), withGrandchildren ? 0 : 1);
    EXPECT_EQ(!underGoing, withGrandchildren);

    world.Step(kOneStep);
    std::string hooks;
    for (const char* hook : {".step", ".update", ".late"}) {
      for (const Ref<Probe>& probe : FindAll<Probe>()) {
        hooks += (hooks.empty() ? "" : " ") + probe->Owner().Name() + hook;
      }
    }
    EXPECT_EQ(Diary::Take(), hooks);
  }
}

// Whether it is off the hook lists, leaving them or coming back, a destroyed component is never
// visited again.
TEST(Lifetime, AComponentSwitchedOffOrOnCanBeDestroyed) {
  for (const bool wholeObject : {true, false}) {
    for (const std::string when : {"as it stops", "a frame later", "as it starts again"}) {
      const std::string story = (wholeObject ? "object, " : "component, ") + when;
      TestWorld world;
      const Ref<Probe> a = Probe::Named("a");
      const Ref<Probe> b = Probe::Named("b");
      const Ref<Probe> c = Probe::Named("c");
      const auto switchB = [&](bool on) {
        wholeObject ? b->Owner().SetActive(on) : b->SetEnabled(on);
      };
      world.Step(kOneStep);

      switchB(false);
      if (when == "as it stops") b->Owner().Destroy();
      world.Step(kOneStep);
      if (when == "as it starts again") switchB(true);
      if (b) b->Owner().Destroy();
      world.Step(kOneStep);
      EXPECT_FALSE(b) << story;
      EXPECT_THAT(Diary::Take(), HasSubstr("b.destroy")) << story;

      world.Step(kOneStep);
      EXPECT_EQ(Diary::Take(), "a.step c.step a.update c.update a.late c.late") << story;
      EXPECT_EQ(FindAll<Probe>(), (std::vector<Ref<Probe>>{a, c})) << story;
    }
  }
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

// Counts those whose memory is not yet freed.
struct Counted final : Component {
  Counted() { ++held; }
  ~Counted() override { --held; }
  static inline int held = 0;
};

// More than a frame frees, so that some of it is still held as the next frame begins.
constexpr int kCrowd = 30'000;

std::vector<Ref<Object>> MakeCrowd() {
  std::vector<Ref<Object>> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    crowd.push_back(Object::Create("crowd"));
    crowd.back()->Add<Counted>();
  }
  return crowd;
}

// However long its memory lasts, what was destroyed is gone from every query, and every handle to
// it tests false, from the end of its frame: a parent and its children, and what a hook made in a
// doomed tree as it went. New objects take its place without waking an old handle.
TEST(Lifetime, WhatGoesIsGoneAtTheEndOfItsFrameThoughItsMemoryLasts) {
  TestWorld world;
  const std::vector<Ref<Object>> crowd = MakeCrowd();
  const Ref<Counted> firstCounted = crowd.front()->Get<Counted>();
  const Ref<Object> family = Object::Create("family");
  const Ref<Counted> child = Object::Create("child", family)->Add<Counted>();
  const Ref<Probe> last = Probe::Named("last");
  const Ref<Object> lastObject = last->Owner();
  Ref<Object> madeLate;
  Ref<Counted> addedLate;
  last->on["destroy"] = [&] {
    madeLate = Object::Create("madeLate", family);
    addedLate = family->Add<Counted>();
    EXPECT_TRUE(madeLate && addedLate);  // Good for the rest of the frame.
  };
  world.Step(kOneStep);

  for (const Ref<Object>& object : crowd) object->Destroy();
  family->Destroy();
  lastObject->Destroy();
  world.Step(kOneStep);
  ASSERT_GT(Counted::held, 0) << "the crowd must outlast its frame in memory";
  ASSERT_THAT(Diary::Take(), HasSubstr("last.destroy"));

  const std::vector<Ref<Object>> gone = {crowd.front(), crowd.back(), family, madeLate, lastObject};
  for (const Ref<Object>& object : gone) EXPECT_FALSE(object);
  for (const Ref<Counted>& component : {firstCounted, child, addedLate}) EXPECT_FALSE(component);
  EXPECT_FALSE(last);
  EXPECT_THROW(family->Name(), Error);
  EXPECT_THAT(FindAll<Counted>(), ::testing::IsEmpty());
  EXPECT_FALSE(FindFirst<Counted>());
  EXPECT_FALSE(Object::Find("crowd") || Object::Find("family") || Object::Find("child"));
  EXPECT_EQ(world.GetWorld().GetScene().Top().ChildCount(), 0);

  const std::vector<Ref<Object>> newcomers = MakeCrowd();
  for (const Ref<Object>& object : gone) EXPECT_FALSE(object);
  EXPECT_FALSE(firstCounted || child || addedLate);
  EXPECT_EQ(FindAll<Counted>().size(), newcomers.size());
  EXPECT_EQ(FindFirst<Counted>(), newcomers.front()->Get<Counted>());

  // A second of frames gives it all back.
  for (const Ref<Object>& object : newcomers) object->Destroy();
  world.RunFor(1);
  EXPECT_EQ(Counted::held, 0);
}

TEST(Lifetime, AWorldTakenDownFreesWhatItsLastFrameDestroyed) {
  {
    TestWorld world;
    for (const Ref<Object>& object : MakeCrowd()) object->Destroy();
    world.Step(kOneStep);
    ASSERT_GT(Counted::held, 0) << "the crowd must outlast its frame in memory";
  }
  EXPECT_EQ(Counted::held, 0);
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
