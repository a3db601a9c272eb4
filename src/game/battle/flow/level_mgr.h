// Sets a level up, scrolls its ground, and counts kills into the wave progress that decides the
// choices between waves. The spawner's own waves follow time and know nothing of this count.
#pragma once

#include <array>
#include <vector>

#include "game/battle/hero/hero.h"
#include "game/services/singleton_mono.h"

namespace Quarrow {

class LevelMgr final : public Singleton_Mono<LevelMgr> {
 public:
  static void Describe(Schema<LevelMgr>& s);

  // After MonsterMgr::Init. Without a wave table, or without what the hero needs, it logs one error
  // and leaves the level with no ground, no hero and no waves. Without ground or a light, it logs
  // one and the battle plays without them.
  void Init();

  // Takes back what Init made, for a start that could not be finished: the level is then one that
  // could not be set up.
  void TakeDown();

  // Counts one kill, towards the current wave whichever wave the monster came with.
  void LevelProgressGrow();

  int CurWaveIndex() const { return mCurWaveIndex; }  // Also the number of waves cleared.
  int MaxWaveAmount() const { return Count(mWaveMonsterAmounts); }
  int CurWaveAllMonster(int rWaveIndex) const;  // The monsters of waves 0 to `rWaveIndex`.

  void OnFirstFrame() override;
  void OnFixedStep() override;

  Ref<Object> heroPos;
  std::vector<Ref<Object>> allSceneObjs;  // Ground templates, which the levels take in turn.
  Ref<Object> mainLight;

  Ref<Hero> hero;           // Empty on the menus, and in a level that could not be set up.
  float TotalGameTime = 0;  // The battle clock, in seconds. The HUD advances it.

 private:
  void MakeGround(int level);
  void TurnLight(Vec3 angles);
  void OfferOwedChoice();
  void ShowProgress() const;
  void ScrollGround(float speed);

  int mProgressCount = 0;
  int mCurWaveIndex = 0;
  int mOwedChoices = 0;  // A wave can fall while the choice for an earlier one is still open.
  std::vector<int> mWaveMonsterAmounts;
  std::array<Ref<Object>, 2> mAllSceneObjs;
  bool mToldOfNoLight = false;
};

}  // namespace Quarrow
