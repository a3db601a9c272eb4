// The boot loader. It opens the three template bundles, loads the game scene, and from then on
// hands out templates by name for the whole run.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/bundle.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

class AudioClip;

inline constexpr int kGameSceneIndex = 1;

class ABResourceMgr final : public Singleton_Mono<ABResourceMgr> {
 public:
  bool IsInitComplete() const { return mIsInitComplete; }

  // Each answers none when its bundle lacks the template, or did not open.
  Ref<Object> LoadUI(std::string_view rName) const;
  Ref<Object> LoadHero(std::string_view rHeroName) const;

  // A name with "_" in it is only a label: the template is then "<id>_Monster" or "<id>_Boss". An
  // id that is no number names no template: that is logged, and the answer is none.
  Ref<Object> LoadMonster(std::string_view rID, std::string_view rMonsterName) const;

  // Always raises: there is no bundle of sounds.
  Asset<AudioClip> LoadAudio(std::string_view rAudioName) const;

  void OnFirstFrame() override { StartRoutine(Boot()); }

 private:
  Routine Boot();

  // An open bundle keeps its templates by name, so it is its own cache.
  std::optional<Bundle> mUIPrefabsAB;
  std::optional<Bundle> mHeroAB;
  std::optional<Bundle> mMonsterAB;
  bool mIsInitComplete = false;
};

}  // namespace Quarrow
