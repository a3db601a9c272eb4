// The choice screen's mix board. A press moves a ball from its source to the first free target; the
// first can be taken back, and the second locks the board and sets off the mix.

#include <algorithm>
#include <map>

#include "engine/core/attempt.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/effects/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/balls/shoot_manager.h"
#include "game/screens/choice/view_choose_panel.h"
#include "game/sound/feedback_manager.h"

namespace Quarrow {
namespace {

using Balls = BallInventory::Balls;

constexpr float kMoveTime = 0.2f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseTime = 0.5f;

// The effect's anchored position for the second target. The template lays that target there.
constexpr Vec2 kSecondTargetPlace{750, -413};

// All of them in their order when they fit, and otherwise a random few.
Balls AtMost(int room, Balls balls) {
  if (Count(balls) <= room) return balls;
  std::multimap<float, Ref<BaseBullet>> byKey;
  for (const Ref<BaseBullet>& ball : balls) byKey.emplace(Random().Roll(), ball);
  balls.clear();
  for (const auto& [key, ball] : byKey) {
    if (Count(balls) < room) balls.push_back(ball);
  }
  return balls;
}

void ClearSource(ChooseMixSkill& slot) {
  slot.IsShowBullet = true;
  slot.Release();
  KillTweensOf(slot.ShowIcon()->Owner());
  slot.ShowIcon()->Owner().SetLocalScale(0);
}

// A quick hand turns a ball round before it has arrived: the newer move takes over.
Tween Resize(Object& object, float scale) {
  KillTweensOf(object);
  return TweenScale(object, scale, kMoveTime);
}

}  // namespace

void ViewChoosePanel::RefreshMixInfo() {
  for (const Ref<ChooseMixSkill>& target : {tar1Icon, tar2Icon}) {
    target->mixIcon->Owner().SetLocalScale(0);
    target->SetNameShown(false);
    target->GetButton()->onClick.AddListener([this, target] {
      PlayFeedback(GameFeedbackType::UI_SkillMix);
      OnChooseMixBullet(*target);
    });
  }

  allMixSkills = skillIconParent->GetAllInChildren<ChooseMixSkill>();
  for (const Ref<ChooseMixSkill>& slot : allMixSkills) ClearSource(*slot);

  shootManager->CleanupCanMixBullets();
  const Balls sources = AtMost(Count(allMixSkills), shootManager->CanMixBullets());
  while (allMixSkills.size() > sources.size()) {
    allMixSkills.erase(allMixSkills.begin() + Random().Range(0, Count(allMixSkills)));
  }
  for (int i = 0; i < Count(sources); ++i) FillSource(At(allMixSkills, i), At(sources, i));
}

void ViewChoosePanel::FillSource(Ref<ChooseMixSkill> slot, Ref<BaseBullet> ball) {
  slot->Hold(ball);
  Image& icon = *slot->ShowIcon();
  icon.sprite = ShootManager::GetElementIcon(At(ball->currentBulletType, 0));
  icon.Owner().SetLocalScale(1);
  TweenScale(icon.Owner(), kPulseScale, kPulseTime)
      .SetEase(Ease::Linear)
      .SetLoops(kEndless, Repeat::Yoyo)
      .SetId(slot->Id());
  slot->GetButton()->onClick.AddListener([this, slot] {
    PlayFeedback(GameFeedbackType::UI_SkillDrag);
    OnChooseMixBullet(*slot);
  });
}

void ViewChoosePanel::OnChooseMixBullet(ChooseMixSkill& slot) {
  if (!canChooseMix || !slot.curShowBullet) return;
  if (!slot.IsShowBullet) return TakeBack(slot);

  // A source can still be pressed while it shrinks, and a ball must not be mixed with itself.
  if (slot.curShowBullet != tar1Icon->curShowBullet) PlaceOnTarget(slot);
}

void ViewChoosePanel::PlaceOnTarget(ChooseMixSkill& source) {
  const bool isFirst = !tar1Icon->curShowBullet;
  ChooseMixSkill& target = isFirst ? *tar1Icon : *tar2Icon;
  target.Hold(source.curShowBullet);
  target.mixIcon->sprite = source.ShowIcon()->sprite;
  Resize(target.mixIcon->Owner(), 1);
  source.SetNameShown(false);
  const Tween shrink = Resize(source.Owner(), 0);

  if (isFirst) {
    chooseEff->Owner().SetPosition(target.Owner().Position());
  } else {
    chooseEff->Owner().Get<RectTransform>()->SetAnchoredPosition(kSecondTargetPlace);
    shrink.OnComplete([this] { Mix(); });
    canChooseMix = false;
  }
  chooseEff->Play();
  PlayFeedback(GameFeedbackType::UI_SkillPlace);
}

void ViewChoosePanel::TakeBack(ChooseMixSkill& target) {
  const auto source = std::ranges::find_if(allMixSkills, [&](const Ref<ChooseMixSkill>& slot) {
    return slot->curShowBullet == target.curShowBullet;
  });
  if (source == allMixSkills.end()) return;
  Resize(target.mixIcon->Owner(), 0);
  Resize((*source)->Owner(), 1);
  (*source)->SetNameShown(true);
  target.Release();
}

void ViewChoosePanel::Mix() {
  Attempt("合成过程中发生异常: ", [this] {
    const Ref<BaseBullet> first = tar1Icon->curShowBullet;
    const Ref<BaseBullet> second = tar2Icon->curShowBullet;
    if (!first || !second) return Log::Error("合成时发现空引用，取消合成操作");

    PlayFeedback(GameFeedbackType::UI_MixSuccess);
    shootManager->GetBullet({At(first->currentBulletType, 0), At(second->currentBulletType, 0)},
                            (first->Level() + second->Level()) / 2);
    shootManager->RemoveBullet(first);
    shootManager->RemoveBullet(second);
  });
  ReturnToBattle();
}

void ViewChoosePanel::DisconnectBoard() {
  for (const Ref<ChooseMixSkill>& target : {tar1Icon, tar2Icon}) {
    if (target) target->GetButton()->onClick.RemoveAllListeners();
  }
  for (const Ref<ChooseMixSkill>& slot : allMixSkills) {
    if (!slot) continue;
    KillTweensWithId(slot->Id());
    KillTweensOf(slot->ShowIcon()->Owner());
    slot->GetButton()->onClick.RemoveAllListeners();
  }
}

}  // namespace Quarrow
