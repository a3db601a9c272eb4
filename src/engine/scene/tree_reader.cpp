/*
 * Builds an object tree from a content node in two passes. The first makes objects, sets their
 * properties and adds components, but only queues the components' settings in mUnread; the second
 * reads those, when each object and component that a reference may name exists. Children are found
 * through a cache by name that must follow each rename and each new child. WriteSettings goes the
 * other way for one component.
 */
#include "engine/scene/tree_reader.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/text.h"
#include "engine/scene/copier.h"
#include "engine/scene/resource_store.h"

namespace Quarrow {
namespace {

using PropertyReader = void (*)(Object&, const Node&);

// `template` and `children` are read apart: one before all of these, one after.
const std::map<std::string_view, PropertyReader> kProperties{
    {"name", [](Object& o, const Node& n) { o.SetName(n.Text()); }},
    {"tag", [](Object& o, const Node& n) { o.SetTag(n.Text()); }},
    {"layer", [](Object& o, const Node& n) { o.SetLayer(Layer::Named(n.Text())); }},
    {"active", [](Object& o, const Node& n) { o.SetActive(ReadAs<bool>(n)); }},
    {"interpolated", [](Object& o, const Node& n) { o.SetInterpolated(ReadAs<bool>(n)); }},
    {"position", [](Object& o, const Node& n) { o.SetLocalPosition(ReadAs<Vec3>(n)); }},
    {"rotation", [](Object& o, const Node& n) { o.SetLocalRotation(FromEuler(ReadAs<Vec3>(n))); }},
    {"scale", [](Object& o, const Node& n) { o.SetLocalScale(ReadAs<Vec3>(n)); }},
};

class TreeReader {
 public:
  std::unique_ptr<Object> Read(const Node& node, std::string name) {
    std::unique_ptr<Object> top = Build(node, std::move(name));
    // The queue holds pointers into `node` and into the tree, so both must stay in place until
    // this loop ends. The hook below waits for it, so that it finds the settings of the whole tree
    // read.
    for (const auto& [component, settings] : mUnread) ReadSettings(*component, *settings, *top);
    AnnounceSettingsLoaded(*top);
    return top;
  }

 private:
  std::unique_ptr<Object> Build(const Node& node, std::string name) {
    const Node* base = node.Find("template");
    auto object = base ? Copier::Copy(RequireTemplate(*base)) : std::make_unique<Object>("");
    // Replaces the name that came with the template; a `name` entry in the node is applied
    // afterwards and wins.
    object->SetName(std::move(name));
    Change(*object, node);
    return object;
  }

  void Change(Object& object, const Node& node) {
    for (const Node& entry : node.Entries()) {
      if (const auto property = kProperties.find(entry.key); property != kProperties.end()) {
        if (entry.key == "name") mChildrenByName.clear();  // Its keys are views of the names.
        Citing(entry, [&] { property->second(object, entry); });
      } else if (entry.key != "template" && entry.key != "children") {
        mUnread.emplace_back(&FindOrAddComponent(object, entry), &entry);
      }
    }
    // Children wait until the loop is over, so a `children` key written above `position` or a
    // component still comes last.
    if (const Node* children = node.Find("children")) {
      for (const Node& child : children->Entries()) BuildOrChangeChild(object, child);
    }
  }

  void BuildOrChangeChild(Object& object, const Node& node) {
    if (Object* existing = FindChild(object, node.key)) {
      if (node.Find("template")) {
        node.Fail(Format("'{0}' is there already, so it cannot begin as a template", node.key));
      }
      Change(*existing, node);
      return;
    }
    const std::size_t slash = node.key.rfind('/');
    // The parent must be there already, as missing steps of a path are not created. For
    // `Label/Shadow` the parent is `Label` and the new name `Shadow`.
    Object* parent =
        slash == std::string::npos ? &object : FindChild(object, node.key.substr(0, slash));
    if (!parent) node.Fail(Format("there is no object at '{0}'", node.key.substr(0, slash)));
    // Without a slash, `slash + 1` wraps round to 0, so the whole key becomes the name.
    Object& child = Copier::Graft(*parent, Build(node, node.key.substr(slash + 1)));
    // Building the child may have cleared the cache, and then the fresh entry holds the child
    // already and this adds nothing. The child's own name is used because a `name` entry may
    // differ from the key.
    ChildrenByName(*parent).emplace(child.Name(), &child);
  }

  // As Object::FindChild finds it, the first of that name at each step, without looking through
  // every child each time: a file may give an object many.
  Object* FindChild(Object& object, std::string_view path) {
    // An empty path gives the object itself.
    Object* found = &object;
    while (found && !path.empty()) {
      const std::size_t slash = path.find('/');
      const auto& children = ChildrenByName(*found);
      const auto child = children.find(path.substr(0, slash));
      found = child == children.end() ? nullptr : child->second;
      path = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    }
    return found;
  }

  std::unordered_map<std::string_view, Object*>& ChildrenByName(Object& parent) {
    // The loop fills the map only when it is new, and emplace keeps the first of several children
    // with one name. The reference returned survives later insertions of other parents, but not a
    // clear.
    auto [entry, isNew] = mChildrenByName.try_emplace(&parent);
    for (int i = 0; isNew && i < parent.ChildCount(); ++i) {
      entry->second.emplace(parent.Child(i).Name(), &parent.Child(i));
    }
    return entry->second;
  }

  static Component& FindOrAddComponent(Object& object, const Node& node) {
    const ComponentType* type = FindComponentType(node.key);
    if (!type) {
      node.Fail(Format("'{0}' is neither a component nor a property of an object", node.key));
    }
    // A component that came with the template is changed in place, so settings that the file
    // leaves out keep the template's values.
    const Ref<Component> existing = object.Get(*type);
    return existing ? *existing : object.Add(*type);
  }

  // Takes the node by value, because `enabled` is cut out of it: that belongs to the component
  // itself, and ReadRecord would refuse it as an unknown setting.
  static void ReadSettings(Component& component, Node settings, Object& top) {
    if (const Node* enabled = settings.Find("enabled")) {
      component.SetEnabled(ReadAs<bool>(*enabled));
      std::erase_if(settings.children, [](const Node& entry) { return entry.key == "enabled"; });
    }
    Citing(settings, [&] {
      Detail::ReadRecord(WholeOf(component), component.Type().description, settings,
                         {&component.Owner(), &top});
    });
  }

  std::vector<std::pair<Component*, const Node*>> mUnread;
  std::unordered_map<const Object*, std::unordered_map<std::string_view, Object*>> mChildrenByName;
};

}  // namespace

std::unique_ptr<Object> ReadTree(const Node& node, std::string name) {
  return TreeReader().Read(node, std::move(name));
}

Node WriteSettings(Component& component) {
  // Runs first, so that what the hook changes in the component is still written.
  component.OnBeforeSave();
  Node settings =
      Detail::WriteRecord(WholeOf(component), component.Type().description, {&component.Owner()});
  // Written only when false; reading a map without it leaves the component as it was.
  if (!component.IsEnabled()) settings.Add("enabled", ToNode(false));
  return settings;
}

}  // namespace Quarrow
