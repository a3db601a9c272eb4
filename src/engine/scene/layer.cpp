/*
 * Hands out layer indices from one list of names that grows as names are first used; masks are
 * read and written by those names.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <vector>

#include "engine/core/text.h"
#include "engine/scene/resource_store.h"

namespace Quarrow {
namespace {

constexpr int kLayerLimit = 32;

std::vector<std::string>& Names() {
  static std::vector<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  std::vector<std::string>& names = Names();
  const int index = static_cast<int>(std::ranges::find(names, name) - names.begin());
  // A name that is not found gets the list's length as its index: with 3 names known it becomes 3,
  // and with 32 there is no bit left for it.
  if (index == kLayerLimit) throw Error(Format("There is no room for the layer '{0}'", name));
  if (index == Count(names)) names.emplace_back(name);
  return {index};
}

const std::string& Layer::Name() const { return At(Names(), index); }

void LayerMask::ReadFrom(const Node& node, const Place&) {
  bits = 0;
  for (const Node& item : node.Items()) {
    bits |= Citing(item, [&] { return Named(item.Text()); }).bits;
  }
}

Node LayerMask::ToNode(const Place&) const {
  // Bits that have no name yet are left out, so All() is written as the layers known now.
  Node list = Node::List();
  for (Layer layer; layer.index < Count(Names()); ++layer.index) {
    if (Contains(layer)) list.Add({}, Node::Scalar(layer.Name()));
  }
  return list;
}

}  // namespace Quarrow
