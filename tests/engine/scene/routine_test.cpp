/*
 * Steps a TestWorld and checks when routines resume and what ends them. NoteAround writes to the
 * Diary around its waits, so the entries show how far it got. The Diary belongs to the current
 * world, so a test needs its TestWorld before it starts a routine.
 */
#include <gmock/gmock.h>

#include "engine/scene/game_time.h"
#include "probe.h"

namespace Quarrow {
namespace {

struct Idler final : Component {};

Ref<Idler> MakeIdler() { return Object::Create("Idler")->Add<Idler>(); }

// Takes its arguments by value so that the coroutine's frame owns them; references could dangle
// once it is suspended.
Routine After(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

Routine NoteAround(Routine inner) {
  Diary::Write("before");
  co_await std::move(inner);
  Diary::Write("between");
  co_await NextFrame();
  Diary::Write("after");
}

TEST(Routine, WaitsInGameTimeOrRealTime) {
  struct Case {
    Wait wait;
    float scale;
    int frames;
  };
  // A frame lasts 1/60 s: 0.2 s takes 12 frames, or 4 at triple speed. Scale 0 stops game time,
  // but not frames or real seconds.
  for (auto [wait, scale, frames] : {Case{NextFrame(), 0, 1},
                                     {Seconds(0.2f), 1, 12},
                                     {Seconds(0.2f), 3, 4},
                                     {RealSeconds(0.5f), 0, 30}}) {
    TestWorld world;
    Time::SetScale(scale);
    std::int64_t resumedAt = 0;
    MakeIdler()->StartRoutine(After(wait, [&] { resumedAt = Time::FrameCount(); }));
    world.RunFor(1);
    EXPECT_EQ(resumedAt, frames);
  }
}

TEST(Routine, BeginsAtOnceAndRunsAnAwaitedOneToItsEnd) {
  TestWorld world;
  MakeIdler()->StartRoutine(NoteAround(After(NextFrame(), [] { Diary::Write("inner"); })));
  EXPECT_EQ(Diary::Take(), "before");
  world.Step();
  EXPECT_EQ(Diary::Take(), "inner between");
  world.Step();
  EXPECT_EQ(Diary::Take(), "after");
}

TEST(Routine, CanBeEndedFromWithinItself) {
  // These run inside the inner routine. The code under way continues to its next wait, so
  // "between" is still written but "after" is not.
  const std::function<void(Idler&, RoutineId)> kEndings[] = {
      [](Idler& idler, RoutineId id) { idler.StopRoutine(id); },
      [](Idler& idler, RoutineId) { idler.StopAllRoutines(); },
      [](Idler& idler, RoutineId) { idler.Owner().Destroy(); },
      [](Idler& idler, RoutineId) {
        idler.Owner().SetActive(false);
        idler.Owner().SetActive(true);
      },
  };
  for (const auto& end : kEndings) {
    TestWorld world;
    const Ref<Idler> idler = MakeIdler();
    RoutineId id{};
    id = idler->StartRoutine(NoteAround(After(NextFrame(), [&] { end(*idler, id); })));
    world.RunFor(0.1f);
    EXPECT_EQ(Diary::Take(), "before between");
  }
}

TEST(Routine, AnErrorEndsItAndIsLogged) {
  TestWorld world;
  // The error also ends the awaiting NoteAround, so "between" is never written.
  MakeIdler()->StartRoutine(NoteAround(After(NextFrame(), [] { throw Error("oops"); })));
  world.RunFor(0.1f);
  EXPECT_EQ(Diary::Take(), "before");
  EXPECT_THAT(world.TakeErrors(), ::testing::ElementsAre("Idler on 'Idler': oops"));
}

}  // namespace
}  // namespace Quarrow
