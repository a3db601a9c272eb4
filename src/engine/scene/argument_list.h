// The arguments of an operation that takes several, as a template gives them: `with: [Attack, 2]`.
// Those left off the end are zero, and a first one alone needs no brackets.
#pragma once

#include <tuple>

#include "engine/core/text.h"
#include "engine/scene/value_type.h"

namespace Quarrow {

template <class... Argument>
struct ArgumentList {
  void ReadFrom(const Node& node, const Place& place) {
    std::span<const Node> given = node.IsList() ? std::span(node.children) : std::span(&node, 1);
    if (given.size() > sizeof...(Argument)) {
      node.Fail(Format("expected {0} arguments at most", sizeof...(Argument)));
    }
    ForEach(values, [&](auto& value, const ValueType& type) {
      if (given.empty()) return;
      type.read(&value, given.front(), place);
      given = given.subspan(1);
    });
  }

  Node ToNode(const Place& place) const {
    Node list = Node::List();
    ForEach(values, [&](const auto& value, const ValueType& type) {
      list.Add({}, type.write(&value, place));
    });
    return list;
  }

  void RemapReferences() {
    ForEach(values, [](auto& value, const ValueType& type) {
      if (type.remap) type.remap(&value);
    });
  }

  std::tuple<Argument...> values;

 private:
  static void ForEach(auto& tuple, const auto& visit) {
    std::apply([&](auto&... value) { (visit(value, ValueTypeOf<Argument>()), ...); }, tuple);
  }
};

}  // namespace Quarrow
