// Brings the items of a scroll view, or of any container, on screen one after another. It finds
// them, and takes note of how they rest, when its object is created and at each refresh.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui_effects/entrance_animator.h"
#include "ui_effects/rest_pose.h"
#include "ui_effects/viewport_item_search.h"

namespace Quarrow {

class UIViewportItemsAnimator final : public EntranceAnimator, public ViewportItemSearch {
 public:
  // Whether a fading item's image also comes from black, or from `fadeColor`.
  enum class FadeColorMode { Default, Black, Custom };

  static void Describe(Schema<UIViewportItemsAnimator>& s);

  UIViewportItemsAnimator() { startScale = Vec3(0.5f); }

  // It counts as playing until it is stopped, also after the last item has arrived.
  void PlayAnimation() override;
  void StopAnimation() override;

  // Takes the items' present state for their rest state. They stay in it if a play was under way,
  // and otherwise go to their start state.
  void RefreshItems();
  void ResetToInitialState();
  void ResetToOriginalState();

  void SetEnableBounce(bool enable) { enableBounce = enable; }
  void SetReverseItemOrder(bool reverse) { reverseItemOrder = reverse; }
  void SetEnableDebugLogs(bool enable) { enableDebugLogs = enable; }
  void SetFadeColorMode(FadeColorMode mode) { fadeColorMode = mode; }
  void SetCustomFadeColor(Color color);
  void SetDuration(float animDuration, float bounceDur);
  void SetDelay(float initial, float item);

  // Each refreshes, unless its setting is switched off by another.
  void SetIsContent(bool ownIsContent);
  void SetFilterChildrenByType(bool filter);
  void SetChildTypesToInclude(const std::string& types);
  void AddChildTypeToInclude(const std::string& type);
  void SetChildNamesToExclude(const std::string& names);
  void AddChildNameToExclude(const std::string& name);
  void SetSupportMultiLevel(bool support);
  void SetTargetLevelName(const std::string& name);

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override { StopAnimation(); }

  float animationDuration = 0.5f;
  Ease animationEase = Ease::OutQuad;
  bool enableBounce = true;
  Ease bounceEase = Ease::OutBack;
  FadeColorMode fadeColorMode = FadeColorMode::Default;
  Color fadeColor = kBlack;
  float itemDelay = 0.1f;
  bool reverseItemOrder = false;

 private:
  struct ItemRest : RestPose {
    std::optional<float> originalAlpha;  // Of its canvas group.
  };

  DebugLog Debug() const { return {"[UIViewportItemsAnimator] ", enableDebugLogs}; }

  void FindItems();
  void SaveItemsOriginalState();
  const ItemRest* RestOf(const RectTransform& item) const;
  Items LivingItems() const;

  void PlayEmptyList();
  Routine DelayPlayAnimation();
  void PlayItemSlideAnimation(RectTransform& item, const Tween& sequence, int itemIndex);
  void PlayItemFadeAnimation(RectTransform& item, const Tween& sequence, bool joinInstead);
  void PlayItemScaleAnimation(RectTransform& item, const Tween& sequence, bool joinInstead);
  Vec2 CalculateItemStartPosition(const RectTransform& item, Vec2 targetPos) const;

  // The colour that the item's image is to fade to: its rest colour, or its present one where none
  // is recorded. None without an image or a colour mode.
  std::optional<Color> FadeEndColor(const RectTransform& item) const;

  // Gives the item's image the colour mode's start colour, with the share `startAlpha` of the end
  // colour's alpha. Does nothing without an image or a colour mode.
  void SetFadeStartColor(const RectTransform& item);

  Items viewportItems;
  std::map<std::int64_t, ItemRest> mItemRests;  // By id.
  std::vector<Tween> itemSequences;
};

}  // namespace Quarrow
