// How a content file names the object, component or resource that a setting refers to.

#include "engine/core/text.h"
#include "engine/scene/resource_store.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"

namespace Quarrow {
namespace {

Object& FindReferred(const Node& node, const Place& place) {
  if (node.IsMap()) return RequireTemplate(node.Require("template"));

  const std::string& path = node.Text();
  // A leading slash starts from the place's top, anything else from the owner: "../Door" is the
  // owner's sibling. An empty step stays put, because FindChild("") returns the object itself.
  // Once a step finds nothing, the rest are passed over and the error below names the whole path.
  Ref<Object> found = path.starts_with('/') ? place.top : place.owner;
  for (const std::string& step : Split(path, '/')) {
    if (found && step != ".") found = step == ".." ? found->Parent() : found->FindChild(step);
  }
  if (!found) node.Fail(Format("there is no object at '{0}'", path));
  return *found;
}

// The names from below `ancestor` down to `object`; from the top when it has no such ancestor.
std::vector<std::string> StepsDown(Ref<Object> ancestor, Ref<Object> object) {
  std::vector<std::string> steps;
  for (; object && object != ancestor; object = object->Parent()) {
    steps.insert(steps.begin(), object->Name());
  }
  return steps;
}

}  // namespace

Entity* Detail::ReadReference(const Node& node, const Place& place, const std::type_info& type,
                              bool (*fits)(Entity&)) {
  if (node.IsNone()) return nullptr;
  Object& object = FindReferred(node, place);
  // The object itself is tried before its components, which are tried in order of adding.
  if (fits(object)) return &object;
  for (const auto& component : object.Components()) {
    if (fits(*component)) return component.get();
  }
  node.Fail(Format("'{0}' has no {1}", object.Name(), ShortTypeName(type)));
}

Node Detail::WriteReference(const Entity* target, const Place& place) {
  if (!target) return {};
  const auto* component = dynamic_cast<const Component*>(target);
  Object& object =
      component ? component->Owner() : *static_cast<Object*>(const_cast<Entity*>(target));

  std::string up;
  // Climbs from the owner to the nearest ancestor that also holds the target. From A/B to A/C, B
  // does not hold it but A does, giving "../C". The owner itself gives an empty path, written as
  // ".".
  for (Ref<Object> from = place.owner; from; from = from->Parent(), up += "../") {
    if (!object.IsWithin(*from)) continue;
    const std::string path = up + Join(StepsDown(from, object), "/");
    return Node::Scalar(path.empty() ? "." : path);
  }

  // Reached only when owner and target share no ancestor. Just the root of a loaded template has a
  // path here; other targets get a path from their own top.
  if (const std::optional<std::string> path = World::Current().Store().PathOfTemplate(object)) {
    Node map = Node::Map();
    map.Add("template", Node::Scalar(*path));
    return map;
  }
  return Node::Scalar("/" + Join(StepsDown({}, object), "/"));
}

std::shared_ptr<Resource> Detail::ReadResource(const Node& node, const ResourceType& type) {
  if (node.IsNone()) return nullptr;
  // A map describes the resource in place, for types that can be read so. For other types it goes
  // on to Text(), which raises on a map.
  if (node.IsMap() && type.fromNode) return type.fromNode(node);
  auto resource = Citing(node, [&] { return Resources::Load(node.Text(), type); });
  if (!resource) node.Fail(Format("there is no {0} at '{1}'", ShortTypeName(type.type), node.text));
  return resource;
}

}  // namespace Quarrow
