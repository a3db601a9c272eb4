/*
 * Slides, fades and scales a container's items into place, one tween sequence per item, each
 * starting a little later than the one before. Finding the items comes first, then recording their
 * rest state by id; a play reads those records for its end values, and the two resets put items at
 * either end of the movement without tweens. StopAnimation() runs at the start of each refresh and
 * reset, so that running sequences do not work against the values being set. Most setters only
 * change what the next play reads, while those for the search usually refresh the list.
 */
#include "ui_effects/ui_viewport_items_animator.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Quarrow {
namespace {

// An item overshoots by a share of its slide, up to a limit.
struct Bounce {
  float share, longest;
};
// For both kinds the share meets the limit at a slide of 200: a list item then overshoots by 20, a
// grid item by 10, and longer slides add nothing.
constexpr Bounce kListBounce{0.1f, 20};
constexpr Bounce kGridBounce{0.05f, 10};

// How far outside the list an item starts. In a grid, each column and row starts a step further.
constexpr float kListMargin = 50;
constexpr float kGridMargin = 100;
constexpr float kGridStep = 50;
constexpr int kGridColumns = 4;

// "A" and "B" give "A,B". An empty list takes the entry without a comma, since a leading comma
// would add an empty entry to be tested.
std::string WithEntry(const std::string& list, const std::string& entry) {
  return list.empty() ? entry : list + "," + entry;
}

}  // namespace

void UIViewportItemsAnimator::Describe(Schema<UIViewportItemsAnimator>& s) {
  using Self = UIViewportItemsAnimator;
  s.Include<EntranceAnimator>();
  s.Include<ViewportItemSearch>();
  s.Header("动画参数");
  s.Setting("animationType", &Self::animationType).Tooltip("动画类型");
  s.Setting("slideDirection", &Self::slideDirection).Tooltip("滑入方向");
  s.Setting("animationDuration", &Self::animationDuration).Tooltip("主动画持续时间");
  s.Setting("animationEase", &Self::animationEase).Tooltip("主动画缓动类型");
  s.Setting("enableBounce", &Self::enableBounce).Tooltip("是否启用回弹效果");
  s.Setting("bounceDuration", &Self::bounceDuration).Tooltip("回弹动画持续时间");
  s.Setting("bounceEase", &Self::bounceEase).Tooltip("回弹动画缓动类型");
  DescribeFade(s);
  // Black and Custom act on an item's image, and a play applies them only if Fades() holds;
  // Default leaves the fade to the canvas group's alpha.
  s.Setting("fadeColorMode", &Self::fadeColorMode).Tooltip("淡入颜色模式");
  s.Setting("fadeColor", &Self::fadeColor).Tooltip("淡入颜色（仅当颜色模式为Custom时有效）");
  DescribeScale(s);
  s.Header("序列设置");
  s.Setting("itemDelay", &Self::itemDelay).Tooltip("子元素之间的延迟时间");
  s.Setting("initialDelay", &Self::initialDelay).Tooltip("初始延迟时间");
  s.Setting("reverseItemOrder", &Self::reverseItemOrder).Tooltip("是否反转子元素动画顺序");
  s.Header("调试设置");
  s.Setting("enableDebugLogs", &Self::enableDebugLogs).Tooltip("是否启用调试日志");

  // Calling an operation can do more than writing the setting of the same purpose: SetIsContent()
  // also refreshes the items, and SetCustomFadeColor() also switches the colour mode.
  s.Operation("RefreshItems", &Self::RefreshItems);
  s.Operation("ResetToInitialState", &Self::ResetToInitialState);
  s.Operation("ResetToOriginalState", &Self::ResetToOriginalState);
  s.Operation("SetEnableBounce", &Self::SetEnableBounce);
  s.Operation("SetReverseItemOrder", &Self::SetReverseItemOrder);
  s.Operation("SetEnableDebugLogs", &Self::SetEnableDebugLogs);
  s.Operation("SetFadeColorMode", &Self::SetFadeColorMode);
  s.Operation("SetCustomFadeColor", &Self::SetCustomFadeColor);
  s.Operation("SetDuration", &Self::SetDuration);
  s.Operation("SetDelay", &Self::SetDelay);
  s.Operation("SetIsContent", &Self::SetIsContent);
  s.Operation("SetFilterChildrenByType", &Self::SetFilterChildrenByType);
  s.Operation("SetChildTypesToInclude", &Self::SetChildTypesToInclude);
  s.Operation("AddChildTypeToInclude", &Self::AddChildTypeToInclude);
  s.Operation("SetChildNamesToExclude", &Self::SetChildNamesToExclude);
  s.Operation("AddChildNameToExclude", &Self::AddChildNameToExclude);
  s.Operation("SetSupportMultiLevel", &Self::SetSupportMultiLevel);
  s.Operation("SetTargetLevelName", &Self::SetTargetLevelName);
}

// Leaves the items at rest: unlike RefreshItems(), it does not move them to their start state. The
// search has to come first, because the capture walks viewportItems.
void UIViewportItemsAnimator::OnCreate() {
  Debug().Info("初始化动画器: {0}", Owner().Name());
  FindItems();
  SaveItemsOriginalState();
  Debug().Info("初始化完成，找到 {0} 个子元素", viewportItems.size());
}

void UIViewportItemsAnimator::OnEnable() {
  if (playOnEnable) PlayAnimation();
}

// With playOnEnable set as well, a play that has begun in OnEnable() makes this call return at the
// isPlaying check.
void UIViewportItemsAnimator::OnFirstFrame() {
  if (playOnStart) PlayAnimation();
}

void UIViewportItemsAnimator::FindItems() {
  // Has to run before the next line, which reads the content object recorded here through
  // ListOf().
  FindContentObject(Owner(), Debug());
  viewportItems = GetViewportItems(Owner(), Debug());
}

void UIViewportItemsAnimator::SaveItemsOriginalState() {
  mItemRests.clear();
  for (const Ref<RectTransform>& item : LivingItems()) {
    Object& object = item->Owner();
    ItemRest rest{RestPose::CaptureAfterLayout(object, object.Get<Image>())};
    // Without a canvas group the alpha stays unset. A fade may add a group later, and
    // ResetToOriginalState() then uses targetAlpha for it.
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) {
      rest.originalAlpha = group->Alpha();
    }
    mItemRests[item->Id()] = rest;
  }
  Debug().Info("保存了 {0} 个元素的原始位置", mItemRests.size());
}

// The pointer leads into mItemRests, so it must not be kept across SaveItemsOriginalState(), which
// clears the map. Null means that the item was not captured.
const UIViewportItemsAnimator::ItemRest* UIViewportItemsAnimator::RestOf(
    const RectTransform& item) const {
  const auto found = mItemRests.find(item.Id());
  return found == mItemRests.end() ? nullptr : &found->second;
}

// Filters a copy, so viewportItems keeps its length and order, and callers can dereference every
// entry they get.
ViewportItemSearch::Items UIViewportItemsAnimator::LivingItems() const {
  Items items = viewportItems;
  std::erase(items, Ref<RectTransform>());
  return items;
}

void UIViewportItemsAnimator::PlayAnimation() {
  if (isPlaying) return Debug().Info("动画已经在播放中，忽略此次调用");
  if (viewportItems.empty()) RefreshItems();
  if (viewportItems.empty()) return PlayEmptyList();

  Debug().Info("开始播放动画，子元素数量: {0}", viewportItems.size());
  StopAnimation();
  // A copy, so that reversing the play order does not turn viewportItems round for the next play.
  Items items = viewportItems;
  if (reverseItemOrder) std::ranges::reverse(items);

  float delay = initialDelay;
  for (int i = 0; i < Count(items); ++i) {
    RectTransform* item = items[i].Get();
    // Skipped before the delay grows, so a missing item leaves no pause. With initialDelay 0.2 and
    // itemDelay 0.1, the items that remain start at 0.2, 0.3, 0.4 and so on.
    if (!item) continue;
    const Tween sequence = itemSequences.emplace_back(Sequence(item).SetDelay(delay));
    if (Slides()) PlayItemSlideAnimation(*item, sequence, i);
    // The last argument tells whether an earlier effect has already put a tween into this
    // sequence; the scale below counts both slide and fade.
    if (Fades()) PlayItemFadeAnimation(*item, sequence, Slides());
    if (Scales()) PlayItemScaleAnimation(*item, sequence, Slides() || Fades());
    delay += itemDelay;
  }
  isPlaying = true;
  Debug().Info("动画开始播放");
}

// Having nothing unequipped is usual, and equipped things are often filled in a moment later.
void UIViewportItemsAnimator::PlayEmptyList() {
  // Tested first, so a name that holds both markers counts as unequipped and ends quietly.
  if (Contains(Owner().Name(), kUnequipped)) return;
  if (Contains(Owner().Name(), kEquipped)) {
    Debug().Info("装备内容没有找到子元素，尝试延迟播放");
    StartRoutine(DelayPlayAnimation());
  } else {
    Debug().Write(Log::Level::Error, "刷新后仍然没有找到子元素，无法播放动画");
  }
}

// Tries once more, a frame later. It ends here if the list is still empty, because PlayAnimation()
// would reach PlayEmptyList() again and start another routine, frame after frame.
Routine UIViewportItemsAnimator::DelayPlayAnimation() {
  co_await NextFrame();
  RefreshItems();
  if (viewportItems.empty()) co_return;
  Debug().Info("延迟后找到了 {0} 个子元素，开始播放动画", viewportItems.size());
  PlayAnimation();
}

void UIViewportItemsAnimator::PlayItemSlideAnimation(RectTransform& item, const Tween& sequence,
                                                     int itemIndex) {
  const ItemRest* rest = RestOf(item);
  // The recorded position comes first, because ResetToInitialState() may already have moved the
  // item to its start, which would make the present position a wrong target.
  const Vec2 target = rest ? rest->originalPosition : item.AnchoredPosition();
  const std::string& name = item.Owner().Name();
  if (rest) {
    Debug().Info("元素 {0} (索引 {1}) 的目标位置: {2}", name, itemIndex, PositionText(target));
  } else {
    Debug().Warning("元素 {0} 没有保存原始位置，使用当前位置: {1}", name, PositionText(target));
  }

  const Vec2 start = CalculateItemStartPosition(item, target);
  // Set at once and not by the sequence, so that the item waits at its start while its delay runs.
  item.SetAnchoredPosition(start);
  const Bounce bounce = IsEquipmentContent(Owner()) ? kGridBounce : kListBounce;
  // In a list, a slide of 150 goes 15 too far, and one of 300 goes 20, not 30. The second tween
  // below then brings the item back to its target.
  const float beyond = std::min(glm::distance(start, target) * bounce.share, bounce.longest);
  const Vec2 farthest = enableBounce ? Overshoot(start, target, beyond) : target;
  sequence.Append(TweenAnchoredPosition(item, farthest, animationDuration).SetEase(animationEase));
  if (enableBounce) {
    sequence.Append(TweenAnchoredPosition(item, target, bounceDuration).SetEase(bounceEase));
  }
}

// Used by both the slide and ResetToInitialState(), so a reset item waits exactly where its next
// slide begins, as long as the layout and settings stay the same.
Vec2 UIViewportItemsAnimator::CalculateItemStartPosition(const RectTransform& item,
                                                         Vec2 targetPos) const {
  const Vec2 listSize = RectOf(ListOf(Owner())).Size();
  if (!IsEquipmentContent(Owner())) {
    // The two corners lie outside the list on either side. For a list of 400 by 600 and an item of
    // 100 by 80 they are (-150, -130) and (450, 650).
    return SlideStart(targetPos, {-kListMargin - item.Size(), listSize + kListMargin});
  }

  // The place among its siblings, not in viewportItems, so neither filters nor reversed order
  // change it. Index 6 is row 1, column 2, which gives a margin of (200, 150).
  const int index = item.Owner().SiblingIndex();
  const int row = index / kGridColumns;
  const int column = index % kGridColumns;
  const Vec2 margin = kGridMargin + kGridStep * Vec2(column, row);
  const Vec2 start = SlideStart(targetPos, {-margin - Vec2(0, item.Size().y), listSize + margin});
  Debug().Info("元素 {0} 索引: {1}, 行: {2}, 列: {3}, 起始位置: {4}, 目标位置: {5}",
               item.Owner().Name(), index, row, column, PositionText(start),
               PositionText(targetPos));
  return start;
}

void UIViewportItemsAnimator::PlayItemFadeAnimation(RectTransform& item, const Tween& sequence,
                                                    bool joinInstead) {
  const auto add = [&](const Tween& tween) {
    AddTo(sequence, tween.SetEase(animationEase), joinInstead);
  };
  // Adds the group where it is missing, since the alpha tween needs one; ResetToInitialState()
  // only uses a group that exists.
  const Ref<CanvasGroup> group = item.Owner().GetOrAdd<CanvasGroup>();
  group->SetAlpha(startAlpha);
  // The end colour must be read before the start colour is set: for an item without a recorded
  // colour it is the image's present one, which the next line overwrites. A value here also means
  // that there is an image.
  if (const std::optional<Color> end = FadeEndColor(item)) {
    SetFadeStartColor(item);
    add(TweenColor(item.Owner().Get<Image>(), *end, animationDuration));
  }
  add(TweenAlpha(group, targetAlpha, animationDuration));
}

std::optional<Color> UIViewportItemsAnimator::FadeEndColor(const RectTransform& item) const {
  const Ref<Image> image = item.Owner().Get<Image>();
  if (fadeColorMode == FadeColorMode::Default || !image) return {};
  const ItemRest* rest = RestOf(item);
  // The recorded colour counts only if the record holds a graphic; otherwise, as for an image
  // added after the capture, the present colour is used.
  return rest && rest->graphic ? rest->originalColor : image->GetColor();
}

void UIViewportItemsAnimator::SetFadeStartColor(const RectTransform& item) {
  const std::optional<Color> end = FadeEndColor(item);
  if (!end) return;
  const Color start = fadeColorMode == FadeColorMode::Black ? kBlack : fadeColor;
  // An end alpha of 0.8 with a startAlpha of 0.5 starts the image at 0.4.
  item.Owner().Get<Image>()->SetColor(start.WithAlpha(end->a * startAlpha));
}

void UIViewportItemsAnimator::PlayItemScaleAnimation(RectTransform& item, const Tween& sequence,
                                                     bool joinInstead) {
  const ItemRest* rest = RestOf(item);
  // Scales back to the item's own recorded size; targetScale serves only items without a record.
  const Vec3 end = rest ? rest->originalScale : targetScale;
  item.Owner().SetLocalScale(startScale);
  AddTo(sequence, TweenScale(item.Owner(), end, animationDuration).SetEase(animationEase),
        joinInstead);
}

// Ends the sequences but resets no item itself; callers that want a defined state use one of the
// resets, which come through here too.
void UIViewportItemsAnimator::StopAnimation() {
  for (const Tween& sequence : itemSequences) sequence.Kill();
  itemSequences.clear();
  isPlaying = false;
}

void UIViewportItemsAnimator::RefreshItems() {
  Debug().Info("开始刷新子元素... 当前对象: {0}", Owner().Name());
  // Must be read before StopAnimation(), which clears the flag that decides between the two resets
  // below.
  const bool wasPlaying = isPlaying;
  StopAnimation();
  FindItems();
  Debug().Info("找到 {0} 个子元素", viewportItems.size());
  // Needs no null check: the list was filled just now, and the search adds only rects that it
  // found.
  for (const Ref<RectTransform>& item : viewportItems) {
    Debug().Info("- 子元素: {0}", item->Owner().Name());
  }

  SaveItemsOriginalState();
  if (wasPlaying) {
    ResetToOriginalState();
  } else {
    ResetToInitialState();
  }
  Debug().Info("子元素刷新完成");
}

void UIViewportItemsAnimator::ResetToInitialState() {
  StopAnimation();
  for (const Ref<RectTransform>& item : LivingItems()) {
    // An item without a record is not moved, as there is no rest position to work out its start
    // from.
    if (const ItemRest* rest = RestOf(*item); rest && Slides()) {
      item->SetAnchoredPosition(CalculateItemStartPosition(*item, rest->originalPosition));
    }
    if (Fades()) {
      if (const auto group = item->Owner().Get<CanvasGroup>()) group->SetAlpha(startAlpha);
      SetFadeStartColor(*item);
    }
    if (Scales()) item->Owner().SetLocalScale(startScale);
  }
}

void UIViewportItemsAnimator::ResetToOriginalState() {
  StopAnimation();
  // Walks the records and not viewportItems, so it restores what was captured last, and passes
  // over records whose object is gone.
  for (const auto& [id, rest] : mItemRests) {
    if (!rest.object) continue;
    rest.rectTransform->SetAnchoredPosition(rest.originalPosition);
    rest.object->SetLocalScale(rest.originalScale);
    const Ref<CanvasGroup> group = rest.object->Get<CanvasGroup>();
    if (group) group->SetAlpha(rest.originalAlpha.value_or(targetAlpha));
    if (fadeColorMode != FadeColorMode::Default && rest.graphic) {
      rest.graphic->SetColor(rest.originalColor.WithAlpha(group ? group->Alpha() : 1));
    }
  }
}

void UIViewportItemsAnimator::SetCustomFadeColor(Color color) {
  fadeColor = color;
  fadeColorMode = FadeColorMode::Custom;
}

// Durations, like the delays below, are read while a play builds its sequences, so a play under
// way keeps the old ones.
void UIViewportItemsAnimator::SetDuration(float animDuration, float bounceDur) {
  animationDuration = animDuration;
  bounceDuration = bounceDur;
}

void UIViewportItemsAnimator::SetDelay(float initial, float item) {
  initialDelay = initial;
  itemDelay = item;
}

void UIViewportItemsAnimator::SetIsContent(bool ownIsContent) {
  isContent = ownIsContent;
  RefreshItems();
}

void UIViewportItemsAnimator::SetFilterChildrenByType(bool filter) {
  filterChildrenByType = filter;
  RefreshItems();
}

void UIViewportItemsAnimator::SetChildTypesToInclude(const std::string& types) {
  childTypesToInclude = types;
  // With the filter off the list is only stored; SetFilterChildrenByType() refreshes when it is
  // switched on and so picks it up.
  if (filterChildrenByType) RefreshItems();
}

void UIViewportItemsAnimator::AddChildTypeToInclude(const std::string& type) {
  SetChildTypesToInclude(WithEntry(childTypesToInclude, type));
}

void UIViewportItemsAnimator::SetChildNamesToExclude(const std::string& names) {
  childNamesToExclude = names;
  // Exclusions have no switch of their own, so a change always refreshes, which also stops a
  // running play.
  RefreshItems();
}

void UIViewportItemsAnimator::AddChildNameToExclude(const std::string& name) {
  SetChildNamesToExclude(WithEntry(childNamesToExclude, name));
}

void UIViewportItemsAnimator::SetSupportMultiLevel(bool support) {
  supportMultiLevel = support;
  RefreshItems();
}

void UIViewportItemsAnimator::SetTargetLevelName(const std::string& name) {
  targetLevelName = name;
  // Without supportMultiLevel the name has no effect on the search, so it is only stored.
  if (supportMultiLevel) RefreshItems();
}

}  // namespace Quarrow
