/*
 * Fills a module's field with the component at a path, or with a list of them for an array. Bind
 * finds the target below the module's object, and FindItems gathers the list; without a target
 * nothing is stored.
 */
#include "engine/core/log.h"
#include "view/bindings.h"

namespace Quarrow::NorvaneView {
namespace {

constexpr std::string_view kCounter = "{n}";

std::string LacksComponent(const PathBinding& binding) {
  return "[NorvaneView] 指定路径的对象未包含组件: " + FullTypeName(binding.wantedType);
}

std::vector<Entity*> FindItems(const PathBinding& binding, Object& group) {
  const bool everyChild = binding.ItemPath == PathBinding::kEveryChild;
  std::vector<Entity*> items;
  for (int index = 0; index < group.ChildCount(); ++index) {
    const Ref<Object> item =
        everyChild ? group.Child(index) : group.FindChild(*binding.GetElementPath(index));
    // The first gap ends the list: with "Item{n}" and StartIndex 1, having Item1, Item2 and Item4
    // gives two items.
    if (!item) break;
    if (Entity* found = binding.find(*item)) {
      items.push_back(found);
    } else if (!everyChild) {
      // Reached only for numbered items; when every child is taken, those lacking the component
      // are skipped silently.
      Log::Error(LacksComponent(binding));
      break;
    }
  }
  return items;
}

}  // namespace

std::optional<std::string> PathBinding::GetElementPath(int index) const {
  if (!IsArray) return std::nullopt;
  std::string path(ItemPath);
  // Each marker is replaced: "Row{n}/Cell{n}" at index 2 with StartIndex 1 gives "Row3/Cell3".
  for (auto at = path.find(kCounter); at != std::string::npos; at = path.find(kCounter, at)) {
    path.replace(at, kCounter.size(), ToText(index + StartIndex));
  }
  return path;
}

void PathBinding::Bind(Component& module) const {
  const Ref<Object> target = module.Owner().FindChild(Path);
  if (!target) {
    Log::Error("[NorvaneView] 无效的UI地址: {0}", Path);
  } else if (IsArray) {
    store(module, FindItems(*this, *target));
  } else if (Entity* found = find(*target)) {
    store(module, {found});
  } else {
    Log::Error("{0} 字段名称：{1}", LacksComponent(*this), fieldName);
  }
}

}  // namespace Quarrow::NorvaneView
