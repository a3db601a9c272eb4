/*
 * Opens the bundles one after another at boot, then answers lookups by name from the bundle that
 * fits the kind of template. Boot runs as a routine: Open polls its request once a frame, and the
 * game scene loads only after the last Open has ended. A bundle that does not open leaves its
 * optional empty, which LoadFrom turns into an empty Ref.
 */
#include "game/services/ab_resource_mgr.h"

#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

constexpr int kFirstBossId = 3000;

Routine Open(std::string_view folder, std::optional<Bundle>& bundle) {
  BundleRequest request(folder);
  while (!request.Advance()) co_await NextFrame();
  bundle = request.Result();
  if (!bundle) Log::Error("The bundle {0} cannot be opened", folder);
}

Ref<Object> LoadFrom(const std::optional<Bundle>& bundle, std::string_view name) {
  return bundle ? bundle->Load(name) : Ref<Object>();
}

}  // namespace

Routine ABResourceMgr::Boot() {
  mIsInitComplete = false;
  const double start = Time::Stopwatch();
  co_await Open("AssetBundles/resources/uiprefabs", mUIPrefabsAB);
  co_await Open("AssetBundles/resources/heroprefabs", mHeroAB);
  co_await Open("AssetBundles/resources/monsterprefabs", mMonsterAB);
  Log::Info("其他资源加载时间：{0}", Format("{0:F2}", (Time::Stopwatch() - start) * 1000));

  co_await NextFrame();
  // Set before the scene is loaded, so that code in that scene already finds it true.
  mIsInitComplete = true;
  World::Current().LoadScene(kGameSceneIndex);
}

Ref<Object> ABResourceMgr::LoadUI(std::string_view rName) const {
  return LoadFrom(mUIPrefabsAB, rName);
}

Ref<Object> ABResourceMgr::LoadHero(std::string_view rHeroName) const {
  return LoadFrom(mHeroAB, rHeroName);
}

// The number only picks the suffix, and the id's own text goes into the name: for a label with
// "_", the id "2999" gives "2999_Monster" and "3000" gives "3000_Boss".
Ref<Object> ABResourceMgr::LoadMonster(std::string_view rID, std::string_view rMonsterName) const {
  if (!Contains(rMonsterName, "_")) return LoadFrom(mMonsterAB, rMonsterName);
  const std::optional<int> number = ParseInt(rID);
  if (!number) {
    Log::Error("The id of the monster {0} is no number: {1}", rMonsterName, rID);
    return {};
  }
  return LoadFrom(mMonsterAB, std::string(rID) + (*number >= kFirstBossId ? "_Boss" : "_Monster"));
}

Asset<AudioClip> ABResourceMgr::LoadAudio(std::string_view rAudioName) const {
  throw Error(Format("Loading a sound from a bundle is not implemented: {0}", rAudioName));
}

}  // namespace Quarrow
