// The small parts of the hero screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Quarrow {

// "Lv.1" for the stored level 0.
std::string HeroLevelText(int storedLevel);

// One hero on the selection page. It lies beside the Button that opens the hero's page.
class HeroCard final : public Component {
 public:
  static void Describe(Schema<HeroCard>& s);

  void BeChoose(bool rBeChoose);  // Brings the rest of the card up to date too.

  int index = 0;
  int purchasePrice = 0;  // In diamonds.
  Ref<Object> unpurchasedObj;
  Ref<Object> purchasedObj;
  Ref<Object> chooseSign;
  Ref<Label> purchasePriceTMP;
  Ref<Label> levelTMP;
};

// One of a hero's three special skills.
class SkillIconItem final : public Component {
 public:
  static void Describe(Schema<SkillIconItem>& s);

  void Refresh(Asset<Sprite> rSprite, bool rIsLock);

  Ref<Image> icon;
  Ref<Object> lockObj;
  Ref<Label> NameTMP;
};

// What a hero gains at one level.
class SkillDescriptionItem final : public Component {
 public:
  static void Describe(Schema<SkillDescriptionItem>& s);

  void Refresh(std::string_view rDescription, bool rIsLock);

  Ref<Label> descriptionTMP;
  Ref<Object> lockObj;
};

// A picture that differs between a locked hero and an owned one.
class PurchaseImageChange final : public Component {
 public:
  static void Describe(Schema<PurchaseImageChange>& s);

  void PurchasedChange(bool rIsPurchased) { image->sprite = At(icons, rIsPurchased ? 1 : 0); }

  Ref<Image> image;
  std::vector<Asset<Sprite>> icons;
};

// Lists the backgrounds of the info page for designers. It has no behaviour.
class HeroInfoPage final : public Component {
 public:
  static void Describe(Schema<HeroInfoPage>& s) { s.Setting("bgImages", &HeroInfoPage::bgImages); }

  std::vector<Asset<Sprite>> bgImages;
};

}  // namespace Quarrow
