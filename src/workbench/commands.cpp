/*
 * Finds the commands that components and data assets describe, and runs them by class name and
 * menu text. Commanders gathers whatever has a command, Resolve turns a pair of names into
 * pointers, and Run wraps the target in a subject that carries the operation out. RunCommands
 * resolves every name before it builds a world, then boots the game headless and runs the commands
 * in order, one step apart.
 */
#include "workbench/commands.h"

#include <algorithm>
#include <ostream>

#include "engine/core/log.h"
#include "engine/host/headless_host.h"
#include "engine/scene/scene.h"
#include "workbench/subject.h"

namespace Quarrow::Workbench {
namespace {

constexpr float kLongestBoot = 10;  // In seconds.

// Of a component or of a data asset: one of the two is set.
struct Commander {
  const Description* description;
  const ComponentType* component = nullptr;
  const DataAssetKind* asset = nullptr;
};

struct Command {
  Commander commander;
  const Operation* operation;
};

// Registers first, so that commands can be listed before any draft exists. The sort by class name
// sets the order both of ListCommands and of the names in a refusal.
std::vector<Commander> Commanders() {
  RegisterEveryComponent();
  std::vector<Commander> all;
  for (const ComponentType* type : RegisteredComponentTypes()) {
    all.push_back({.description = &type->description, .component = type});
  }
  for (const DataAssetKind& kind : DataAssetKinds()) {
    all.push_back({.description = &kind.description, .asset = &kind});
  }
  std::erase_if(all, [](const Commander& one) { return one.description->commands.empty(); });
  std::ranges::sort(all, {}, [](const Commander& one) { return one.description->name; });
  return all;
}

// Collects the names that it passes, so a failed search has the full list for its error. The
// result points into `items` and lives no longer than they do.
template <class Item, class NameOf>
const Item& FindOrList(const std::vector<Item>& items, const NameOf& nameOf,
                       const std::string& wanted, const std::string& what) {
  std::string known;
  for (const Item& item : items) {
    if (nameOf(item) == wanted) return item;
    known += Format("\n  {0}", nameOf(item));
  }
  throw Error(Format("“{0}”不是{1}。可用的有：{2}", wanted, what, known));
}

Command Resolve(const CommandName& name) {
  const auto& [className, menuText] = name;
  // Copied, since the list from Commanders is gone at the end of this statement. The operation
  // found below may be kept by address, because it lies in the description and not in that list.
  const Commander commander = FindOrList(
      Commanders(), [](const Commander& one) { return one.description->name; }, className,
      "带命令的组件");
  return {commander,
          &FindOrList(
              commander.description->commands, [](const Operation& one) { return one.name; },
              menuText, className + " 的命令")};
}

// A class that the scene lacks gets an object of its own.
Component& FindOrAdd(const ComponentType& type) {
  const Ref<Component> first = FindFirst(type);
  return first ? *first : Object::Create(type.description.name)->Add(type);
}

void Run(const Command& command, Draft& draft) {
  if (const DataAssetKind* kind = command.commander.asset) {
    const std::vector<std::string> paths = kind->Paths();
    // Only the first file of the kind is worked on; At raises when there is none.
    AssetSubject(*kind, At(paths, 0), draft).Run(*command.operation);
  } else {
    ComponentSubject(FindOrAdd(*command.commander.component), draft).Run(*command.operation);
  }
}

}  // namespace

std::string Labelled(const Log::Line& line) { return line.Labelled("警告：", "错误："); }

std::vector<CommandName> ListCommands() {
  std::vector<CommandName> names;
  for (const Commander& commander : Commanders()) {
    for (const Operation& command : commander.description->commands) {
      names.emplace_back(commander.description->name, command.name);
    }
  }
  return names;
}

void RunCommand(const CommandName& name, Draft& draft) { Run(Resolve(name), draft); }

bool RunCommands(const std::vector<CommandName>& names, Draft& draft, std::ostream& out) {
  std::vector<Command> commands;
  for (const CommandName& name : names) commands.push_back(Resolve(name));

  bool started = false, clean = true;
  // Listens before the host is made, so that the boot is heard too: its Info lines are dropped,
  // and an error in it already makes the answer false.
  const Log::Listener listener([&](const Log::Line& line) {
    if (line.level == Log::Level::Error) clean = false;
    if (started || line.level != Log::Level::Info) out << Labelled(line) << '\n';
  });

  HeadlessHost host(draft.Begin(Mode::Play));
  // The tools object stands in the draft's scene, which takes the game scene's place in play mode,
  // so finding it means that this scene has loaded.
  started =
      host.RunUntil([] { return static_cast<bool>(Object::Find(kToolsObject)); }, kLongestBoot);
  if (!started) throw Error("游戏场景未能加载");
  for (const Command& command : commands) {
    Run(command, draft);
    host.Step();  // What it destroyed is gone for the next.
  }
  return clean;
}

}  // namespace Quarrow::Workbench
