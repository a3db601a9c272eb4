// The one world fixture: the real platform layer on the headless host, with a scratch folder for
// the player's files and for content that a test writes. An error that is logged and never taken
// fails the test.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/headless_host.h"
#include "engine/scene/component.h"
#include "engine/storage/scratch_folder.h"

namespace Quarrow {

class TestWorld {
 public:
  // An empty scene, with the platform layer's components and the shipped content at hand.
  TestWorld();

  // Without a data folder, the setup gets the scratch one.
  explicit TestWorld(WorldSetup setup);
  ~TestWorld();

  World& GetWorld() { return mHost->GetWorld(); }
  const std::string& DataFolder() const { return mSetup.dataFolder; }
  const std::string& ContentFolder() const { return mSetup.contentFolders.front(); }  // Written.

  // Quits, and begins again on the same files.
  void Restart();

  // Content. A written file, named with its extension, hides a shipped one that is not yet loaded.
  void WriteContent(const std::string& name, std::string_view text);
  Ref<Object> Spawn(std::string_view yaml, Ref<Object> parent = {});  // Written like a template.

  // Time, in real seconds.
  void Step(float seconds = HeadlessHost::kFrame, const std::function<void()>& draw = {}) {
    mHost->Step(seconds, draw);
  }
  void RunFor(float seconds) { mHost->RunFor(seconds); }
  bool RunUntil(const std::function<bool()>& done, float secondsAtMost) {
    return mHost->RunUntil(done, secondsAtMost);
  }
  void StepLocalTime(double seconds) { mHost->HostClock().StepLocalTime(seconds); }

  // The pointer, in screen pixels. Each takes a frame; a tap takes two.
  void Press(Vec2 position);
  void MoveTo(Vec2 position);
  void Release();
  void Tap(Vec2 position);

  // The log.
  bool Logged(std::string_view part) const;  // At any level.
  const std::vector<Log::Line>& LogLines() const { return mLines; }
  std::vector<std::string> TakeErrors() { return std::exchange(mErrors, {}); }
  void ForgetLog();  // Errors too. For a long run that listens for itself.

 private:
  ScratchFolder mScratch;
  WorldSetup mSetup;
  std::vector<Log::Line> mLines;
  std::vector<std::string> mErrors;
  Log::Listener mListener;
  std::unique_ptr<HeadlessHost> mHost;
};

}  // namespace Quarrow
