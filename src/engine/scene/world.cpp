/*
 * Drives one game world from construction to teardown. The constructor publishes the world through
 * a file-level pointer, and each frame moves the time first, then swaps in a requested scene, then
 * hands control back and forth between the services and the scene's hooks. A scene request is only
 * a stored index until the next frame begins. Services run in the order they were made and are
 * freed in reverse.
 */
#include "engine/scene/world.h"

#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "engine/scene/guard.h"
#include "engine/scene/resource_store.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/tree_reader.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace Quarrow {
namespace {

World* gCurrent = nullptr;

}  // namespace

std::vector<std::string> ShippedContentFolders() {
  const std::string programs = ProgramFolder();
  // Cuts the last folder off: a program in /opt/game/bin gets /opt/game/content and
  // /opt/game/generated.
  const std::string beside = programs.substr(0, programs.rfind('/'));
  return {beside + "/content", beside + "/generated"};
}

double FrameTime::StepTime() const { return static_cast<double>(step) * Time::kFixedStep; }

float FrameTime::StepFraction() const {
  // While fixed steps are catching up, the game time can be several steps ahead, so the quotient
  // is clamped to 1.
  return Clamp01(static_cast<float>(now - StepTime()) / Time::kFixedStep);
}

World& World::Current() {
  if (!gCurrent) throw Error("There is no world");
  return *gCurrent;
}

World::World(WorldSetup setup, const Clock& clock)
    : mSetup(std::move(setup)),
      mClock(clock),
      mPreferences(std::make_unique<Preferences>(mSetup.dataFolder)),
      mStore(std::make_unique<ResourceStore>(mSetup.contentFolders)),
      mRoutines(std::make_unique<RoutineRunner>(time)),
      mScene(std::make_unique<Scene>(*this)) {
  // A constructor that raises runs no destructor, so the first world stays current.
  if (gCurrent) throw Error("There is a world already");
  gCurrent = this;
  Random() = Generator(mSetup.seed);
  if (!mSetup.scenes.empty()) LoadScene(0);
}

World::~World() {
  // Components may call on services to the last, and a service on those made before it.
  mScene->DestroyAll(true);
  mScene->FreeAllDestroyed();
  mScene.reset();
  mRoutines.reset();
  mStore.reset();
  while (!mServices.empty()) mServices.pop_back();
  // Cleared last, so that hooks and service destructors can still reach the world through
  // Current().
  gCurrent = nullptr;
}

void World::RunFrame(float realSeconds, const std::function<void()>& draw) {
  AdvanceTime(realSeconds);
  LoadPendingScene();
  RunServices(&Service::BeginFrame);
  RunServices(&Service::DispatchEvents);
  mScene->RunFirstFrames();
  RunFixedSteps();
  mScene->RunUpdates();
  RunServices(&Service::Animate);
  mRoutines->ResumeDue();
  mScene->RunLateUpdates();
  mRoutines->ReleaseEnded();
  mScene->DestroyDoomed();
  mScene->FreeSomeDestroyed();
  RunServices(&Service::PrepareDrawing);
  if (draw) Guard(nullptr, draw);
  mPreferences->Save();
}

void World::Quit() {
  mScene->RunQuitHooks();
  mPreferences->SaveNow();
}

void World::LoadScene(int buildIndex) {
  if (!HasIndex(mSetup.scenes, buildIndex)) RaiseOutOfRange(buildIndex, mSetup.scenes.size());
  // A second request before the next frame replaces the first. The check above lets
  // LoadPendingScene index without one.
  mPendingScene = buildIndex;
}

void World::AdvanceTime(float realSeconds) {
  ++time.frame;
  // A negative or NaN time counts as 0. The cap also limits how many fixed steps a long stall can
  // cause.
  time.realDelta = realSeconds > 0 ? std::fmin(realSeconds, Time::kLongestFrame) : 0;
  time.delta = time.realDelta * time.scale;
  time.realNow += time.realDelta;
  time.now += time.delta;
}

void World::RunFixedSteps() {
  time.inFixedStep = true;
  // With the game time at 2.5 steps and none run, two steps run and the half is left for
  // StepFraction.
  while (time.StepTime() + Time::kFixedStep <= time.now) {
    ++time.step;
    mScene->RunFixedStep();
    if (!mSetup.editing) RunServices(&Service::StepPhysics);
  }
  time.inFixedStep = false;
}

void World::LoadPendingScene() {
  if (!mPendingScene) return;
  // The request is cleared before anything is torn down or read, so a failed load is not repeated
  // each frame, and a LoadScene call made meanwhile holds for the next frame.
  const std::string& path = mSetup.scenes[*std::exchange(mPendingScene, std::nullopt)];
  mScene->DestroyAll(false);
  Guard(nullptr, [&] {
    const std::string name = path + ".yaml";
    mScene->AddChildrenOf(ReadTree(Node::FromFile(mStore->Locate(name).value_or(name)), path));
  });
}

int World::NextServiceIndex() {
  // Shared by all worlds, because Get keeps each class's index in a static.
  static int count = 0;
  return count++;
}

Service& World::AddService(int index, std::unique_ptr<Service> service) {
  // Indexes follow first use in the whole process, so a table can have gaps: index 3 in an empty
  // one leaves 0 to 2 null, which FindService answers as not made yet.
  if (!HasIndex(mServiceByIndex, index)) mServiceByIndex.resize(index + 1);
  mServiceByIndex[index] = service.get();
  return *mServices.emplace_back(std::move(service));
}

// Goes by index with the size read afresh, since a growing vector would invalidate iterators. A
// service added by a hook still gets its turn in this pass.
void World::RunServices(void (Service::*hook)()) {
  // A hook may bring another service into being.
  for (std::size_t i = 0; i < mServices.size(); ++i) {
    Guard(nullptr, [&] { (*mServices[i].*hook)(); });
  }
}

}  // namespace Quarrow
