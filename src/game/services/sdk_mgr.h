// The game's hook into the start-up of the analytics service.
#pragma once

#include "game/services/analytics.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

class SDKMgr final : public Singleton_Mono<SDKMgr> {
 public:
  void OnFirstFrame() override { Analytics::Current().SubscribeInitFinished(&OnInitFinishedEvent); }

 private:
  // Nothing in the game waits for the service. Static, since the service may outlive this scene.
  static void OnInitFinishedEvent(bool, bool) {}
};

}  // namespace Quarrow
