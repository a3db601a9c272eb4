/*
 * Picks the objects to animate in two steps that must run in order. FindContentObject() records
 * the container's rect, then GetViewportItems() reads it through ListOf() and collects children by
 * name, either one level or a limited tree. Where no container is recorded, the object's own
 * children are used. The lists of names are plain text, split and trimmed at each test, so changed
 * settings count from the next search on.
 */
#include "ui_effects/viewport_item_search.h"

#include <algorithm>

namespace Quarrow {
namespace {

constexpr std::string_view kUsualContentName = "Content";

// Children without a RectTransform are left out, so the refs returned are never empty.
std::vector<Ref<RectTransform>> ChildRects(const Object& parent) {
  std::vector<Ref<RectTransform>> rects;
  for (const auto& child : parent.Children()) {
    if (const Ref<RectTransform> rect = child->Get<RectTransform>()) rects.push_back(rect);
  }
  return rects;
}

// An empty entry counts like any other.
template <class Test>
bool AnyEntry(const std::string& list, const Test& test) {
  // Entries are trimmed, so "A, B" is tested as "A" and "B".
  return std::ranges::any_of(Split(list, ','),
                             [&](const std::string& entry) { return test(Trim(entry)); });
}

}  // namespace

void ViewportItemSearch::Describe(Schema<ViewportItemSearch>& s) {
  using Self = ViewportItemSearch;
  s.Header("Content设置");
  s.Setting("useContentChild", &Self::useContentChild)
      .Tooltip("是否使用Content子对象（用于滚动视图的Viewport/Content结构）");
  s.Setting("contentObjectName", &Self::contentObjectName)
      .Tooltip("Content对象名称（如果为空则自动查找名为'Content'的子对象）");
  s.Setting("isContent", &Self::isContent)
      .Tooltip("是否直接挂在Content上（此时将自身作为Content）");
  s.Setting("filterChildrenByType", &Self::filterChildrenByType)
      .Tooltip("是否只处理特定类型的子元素");
  s.Setting("childTypesToInclude", &Self::childTypesToInclude)
      .Tooltip("要处理的子元素类型（多个类型用逗号分隔，如：EquippedContent,UnequippedContent）");
  s.Setting("childNamesToExclude", &Self::childNamesToExclude)
      .Tooltip("要排除的子元素名称（多个名称用逗号分隔）");
  s.Setting("supportMultiLevel", &Self::supportMultiLevel)
      .Tooltip("是否支持多层级结构（如Viewport/Content/EquippedContent）");
  s.Setting("targetLevelName", &Self::targetLevelName)
      .Tooltip("要查找的目标层级名称（如EquippedContent）");
  s.Setting("findChildrenRecursively", &Self::findChildrenRecursively)
      .Tooltip("是否递归查找子元素（查找所有层级的子元素）");
  s.Setting("maxRecursionDepth", &Self::maxRecursionDepth)
      .Tooltip("递归查找的最大深度（0表示无限制）");
}

// Callers pass the animator's own object, not the content object found below it, so it is the
// former's name that decides.
bool ViewportItemSearch::IsEquipmentContent(const Object& own) {
  return Contains(own.Name(), kEquipped) || Contains(own.Name(), kUnequipped);
}

std::string ViewportItemSearch::PositionText(Vec2 position) {
  return Format("({0:F2}, {1:F2})", position.x, position.y);
}

void ViewportItemSearch::FindContentObject(Object& own, DebugLog log) {
  const auto take = [&](const Object& content, std::string_view logLine) {
    contentRectTransform = content.Get<RectTransform>();
    log.Info(logLine, content.Name(), content.ChildCount());
  };

  // Goes before useContentChild, but the outcome fits either value: with that setting off,
  // ListOf() returns the own object anyway.
  if (isContent) return take(own, "使用自身作为Content对象: {0}，子元素数量: {1}");
  if (!useContentChild) return;

  Ref<Object> content =
      contentObjectName.empty() ? Ref<Object>() : own.FindChild(contentObjectName);
  // Serves both an empty name and a name that was not found.
  if (!content) content = own.FindChild(kUsualContentName);
  if (!content) return log.Warning("Content对象未找到，将使用Viewport本身作为父对象。");

  // The extra level needs both the switch and a name; with just one of them the content object
  // itself is taken.
  if (!supportMultiLevel || targetLevelName.empty()) {
    take(*content, "找到Content对象: {0}，子元素数量: {1}");
  } else if (const Ref<Object> level = content->FindChild(targetLevelName)) {
    take(*level, "找到目标层级对象: {0}，子元素数量: {1}");
  } else {
    contentRectTransform = content->Get<RectTransform>();
    log.Warning("目标层级 '{0}' 未找到，将使用Content作为父对象。", targetLevelName);
  }
}

// Falls back to the own object when content children are switched off or no content rect is
// recorded, so callers always get a container.
const Object& ViewportItemSearch::ListOf(const Object& own) const {
  return useContentChild && contentRectTransform ? contentRectTransform->Owner() : own;
}

ViewportItemSearch::Items ViewportItemSearch::GetViewportItems(const Object& own,
                                                               DebugLog log) const {
  const Object& list = ListOf(own);
  const bool equipment = IsEquipmentContent(own);
  log.Info("获取子元素，父对象: {0}，是否为装备内容: {1}，子元素数量: {2}", list.Name(), equipment,
           list.ChildCount());

  Items items;
  if (findChildrenRecursively) {
    FindChildrenRecursively(list, 0, items, log);
  } else {
    FindDirectChildren(list, items, log);
  }

  // Last resort for equipment: if the search leaves nothing, all direct children with a rect are
  // taken, even those that the filter or the exclusions had removed. Other containers stay empty.
  if (equipment && items.empty() && list.ChildCount() > 0) {
    log.Warning("装备内容没有找到子元素，但父对象有 {0} 个子对象，尝试直接添加所有子对象",
                list.ChildCount());
    items = ChildRects(list);
    for (const Ref<RectTransform>& item : items) {
      log.Info("强制添加子元素: {0}", item->Owner().Name());
    }
  }
  log.Info("总共找到 {0} 个符合条件的子元素", items.size());
  return items;
}

// Compares whole names, while PassesFilter() looks for parts: excluding "Slot" keeps "Slot1", but
// including "Slot" lets "Slot1" pass.
bool ViewportItemSearch::IsExcluded(const std::string& name, DebugLog log) const {
  const bool excluded = !childNamesToExclude.empty() &&
                        AnyEntry(childNamesToExclude, [&](auto entry) { return entry == name; });
  if (excluded) log.Info("排除子元素: {0}", name);
  return excluded;
}

bool ViewportItemSearch::PassesFilter(const std::string& name) const {
  // An empty list of types lets every name through, even with the filter on.
  return !filterChildrenByType || childTypesToInclude.empty() ||
         AnyEntry(childTypesToInclude, [&](auto entry) { return Contains(name, entry); });
}

void ViewportItemSearch::FindDirectChildren(const Object& parent, Items& items,
                                            DebugLog log) const {
  for (const Ref<RectTransform>& child : ChildRects(parent)) {
    const std::string& name = child->Owner().Name();
    // Exclusion is tested before the filter, so a name that matches both lists is left out.
    if (IsExcluded(name, log)) continue;
    if (PassesFilter(name)) {
      items.push_back(child);
      log.Info("添加子元素: {0}, 位置: {1}", name, PositionText(child->AnchoredPosition()));
    } else {
      log.Info("过滤掉子元素: {0}，不匹配任何指定类型", name);
    }
  }
}

// An excluded child takes its descendants with it; one that only fails the filter does not.
void ViewportItemSearch::FindChildrenRecursively(const Object& parent, int currentDepth,
                                                 Items& items, DebugLog log) const {
  for (const Ref<RectTransform>& child : ChildRects(parent)) {
    const std::string& name = child->Owner().Name();
    if (IsExcluded(name, log)) continue;
    if (PassesFilter(name)) {
      // A parent is added before its descendants, so in the normal play order it also starts
      // before them.
      items.push_back(child);
      log.Info("递归添加子元素: {0}, 深度: {1}, 位置: {2}", name, currentDepth,
               PositionText(child->AnchoredPosition()));
    } else {
      log.Info("递归过滤掉子元素: {0}，不匹配任何指定类型", name);
    }
    // With a limit of 2, children at depths 0 and 1 are searched further and those at 2 are not,
    // so items come from three levels. Only a limit of 0 goes down without end.
    if (maxRecursionDepth == 0 || maxRecursionDepth > currentDepth) {
      FindChildrenRecursively(child->Owner(), currentDepth + 1, items, log);
    }
  }
}

}  // namespace Quarrow
