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
  mIsInitComplete = true;
  World::Current().LoadScene(kGameSceneIndex);
}

Ref<Object> ABResourceMgr::LoadUI(std::string_view name) const {
  return LoadFrom(mUIPrefabsAB, name);
}

Ref<Object> ABResourceMgr::LoadHero(std::string_view heroName) const {
  return LoadFrom(mHeroAB, heroName);
}

Ref<Object> ABResourceMgr::LoadMonster(std::string_view id, std::string_view monsterName) const {
  if (!Contains(monsterName, "_")) return LoadFrom(mMonsterAB, monsterName);
  const std::optional<int> number = ParseInt(id);
  if (!number) throw Error(Format("The id of the monster {0} is no number: {1}", monsterName, id));
  return LoadFrom(mMonsterAB, std::string(id) + (*number >= kFirstBossId ? "_Boss" : "_Monster"));
}

Asset<AudioClip> ABResourceMgr::LoadAudio(std::string_view audioName) const {
  throw Error(Format("Loading a sound from a bundle is not implemented: {0}", audioName));
}

}  // namespace Quarrow
