// How UIViewportItemsAnimator finds its items: first the content object below its own, then those
// of the content's children, or descendants, whose names pass the filters.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "ui_effects/debug_log.h"

namespace Quarrow {

class ViewportItemSearch {
 public:
  static void Describe(Schema<ViewportItemSearch>& s);

  bool useContentChild = true;
  std::string contentObjectName = "Content";
  bool isContent = false;
  bool filterChildrenByType = false;
  std::string childTypesToInclude;  // Parts of names, between commas.
  std::string childNamesToExclude;  // Whole names, between commas.
  bool supportMultiLevel = false;
  std::string targetLevelName;
  bool findChildrenRecursively = false;
  int maxRecursionDepth = 2;  // The content's children are at 0; a limit of 0 is none.

 protected:
  using Items = std::vector<Ref<RectTransform>>;

  // The names that mark a container as a grid of equipment.
  static constexpr std::string_view kEquipped = "EquippedContent";
  static constexpr std::string_view kUnequipped = "UnequippedContent";
  static bool IsEquipmentContent(const Object& own);

  static std::string PositionText(Vec2 position);

  void FindContentObject(Object& own, DebugLog log);
  Items GetViewportItems(const Object& own, DebugLog log) const;

  // The object that holds the items.
  const Object& ListOf(const Object& own) const;

 private:
  bool IsExcluded(const std::string& name, DebugLog log) const;
  bool PassesFilter(const std::string& name) const;
  void FindDirectChildren(const Object& parent, Items& items, DebugLog log) const;
  void FindChildrenRecursively(const Object& parent, int currentDepth, Items& items,
                               DebugLog log) const;

  Ref<RectTransform> contentRectTransform;
};

}  // namespace Quarrow
