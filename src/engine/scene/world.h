// One running game: its scene, resources, preferences and time, and the frame that moves them. A
// host owns the world and calls RunFrame. There is one at a time, which code reaches through
// Current().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/maths.h"

namespace Quarrow {

class Preferences;
class ResourceStore;
class RoutineRunner;
class Scene;

struct WorldSetup {
  std::vector<std::string> contentFolders;  // Read-only; searched in order.
  std::string dataFolder;                   // The player's files.
  std::vector<std::string> scenes;          // Resource paths by build index; 0 is loaded first.
  std::uint64_t seed = 1;
  bool editing = false;  // The workbench's edit mode: only hooks declared to run in it do.
};

// The "content" and "generated" folders beside the running program's own.
std::vector<std::string> ShippedContentFolders();

// What the host tells the game about the screen, and what the game asks of it.
struct Screen {
  Vec2 size{1080, 1920};  // In pixels; the origin is at the bottom left.
  int targetFrameRate = 60;
  bool neverSleeps = false;
};

// State that lasts as long as the world, with a part in each frame if it wants one. The layers
// above this one (input, tweens, physics, the UI) join the frame this way. The hooks stand in frame
// order.
class Service {
 public:
  virtual ~Service() = default;
  virtual void BeginFrame() {}
  virtual void DispatchEvents() {}
  virtual void StepPhysics() {}     // In each fixed step, after the components' hooks.
  virtual void Animate() {}         // After the updates, before the routines.
  virtual void PrepareDrawing() {}  // After the destructions; also when nothing is drawn.
};

struct FrameTime {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
  std::int64_t step = 0;  // Fixed steps begun.
  bool inFixedStep = false;

  double StepTime() const;     // The game time that the fixed steps have reached.
  float StepFraction() const;  // How far the frame is past it, in steps: 0 to 1.
};

class World {
 public:
  static World& Current();  // Raises when there is none.

  World(WorldSetup setup, const Clock& clock);
  ~World();

  void RunFrame(float realSeconds, const std::function<void()>& draw = {});

  // Runs the quit hooks and saves the preferences. The host calls it once, last.
  void Quit();

  // At the start of the next frame, the scene goes, but for objects kept across loads, and the new
  // one is built.
  void LoadScene(int buildIndex);

  // The service of that class, made on first use.
  template <class T>
  T& Get() {
    static const int kIndex = NextServiceIndex();
    Service* service = FindService(kIndex);
    return static_cast<T&>(service ? *service : AddService(kIndex, std::make_unique<T>()));
  }

  const WorldSetup& Setup() const { return mSetup; }
  const Clock& HostClock() const { return mClock; }
  Preferences& Prefs() const { return *mPreferences; }
  ResourceStore& Store() const { return *mStore; }
  RoutineRunner& Routines() const { return *mRoutines; }
  Scene& GetScene() const { return *mScene; }

  Screen screen;
  FrameTime time;

 private:
  static int NextServiceIndex();
  Service* FindService(int index) const {
    return static_cast<std::size_t>(index) < mServiceByIndex.size() ? mServiceByIndex[index]
                                                                    : nullptr;
  }
  Service& AddService(int index, std::unique_ptr<Service> service);
  void RunServices(void (Service::*hook)());
  void AdvanceTime(float realSeconds);
  void RunFixedSteps();
  void LoadPendingScene();

  WorldSetup mSetup;
  const Clock& mClock;
  std::unique_ptr<Preferences> mPreferences;
  std::vector<std::unique_ptr<Service>> mServices;
  std::vector<Service*> mServiceByIndex;
  std::unique_ptr<ResourceStore> mStore;
  std::unique_ptr<RoutineRunner> mRoutines;
  std::unique_ptr<Scene> mScene;
  std::optional<int> mPendingScene;
};

}  // namespace Quarrow
