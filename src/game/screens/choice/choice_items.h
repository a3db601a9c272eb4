// The small parts of the choice screen.
#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/balls/base_bullet.h"

namespace Quarrow {

// An offer card. The type Normal stands for the offer to mix two balls.
class ChooseObj final : public Component {
 public:
  static void Describe(Schema<ChooseObj>& s);

  // `level` is that of the ball which the player owns already, or 0.
  void Init(BulletType type, std::string_view descStr, int level);

  Ref<Button> ChooseBtn();

  BulletType curChooseType = BulletType::Normal;
  Ref<Image> icon;
  Ref<Label> desc;
  Ref<Label> nameText;  // May be left out.
  Ref<Object> showLevelParent;
  Ref<Object> mixBack;
  Ref<Object> recommendObj;

 private:
  void ShowLevel(int level, int maxLevel);

  Ref<Button> chooseBtn;
};

// A place for one ball on the mix board: a source to pick from, or one of the two targets.
class ChooseMixSkill final : public Component {
 public:
  static void Describe(Schema<ChooseMixSkill>& s);

  Ref<Image> ShowIcon();  // The first image on or below its first child.
  Ref<Label> ShowName();  // Its first text.
  Ref<Button> GetButton();

  void SetNameShown(bool isShown) { ShowName()->Owner().SetActive(isShown); }

  // Takes the ball and shows its name. The picture is left to the board, which animates it.
  void Hold(Ref<BaseBullet> ball);
  void Release();

  Ref<BaseBullet> curShowBullet;
  bool IsShowBullet = false;  // True for a source.
  Ref<Image> mixIcon;         // A target's picture.

 private:
  Ref<Image> showIcon;
  Ref<Label> showName;
  Ref<Button> button;
};

// One icon in the row of the balls that the player owns.
class ShowSkill final : public Component {
 public:
  static void Describe(Schema<ShowSkill>& s) { s.Setting("skillIcon", &ShowSkill::skillIcon); }

  void Show(const BaseBullet& ball);

  Ref<Image> skillIcon;
};

}  // namespace Quarrow
