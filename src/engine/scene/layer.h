// Layers sort objects for physics queries. Content and code name them; there is room for 32.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quarrow {

struct Node;
struct Place;

struct Layer {
  static Layer Named(std::string_view name);  // The first use of a name gives it its index.

  const std::string& Name() const;
  bool operator==(const Layer&) const = default;

  int index = 0;  // 0 is "Default".
};

// In content, a list of layer names.
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Of(Layer layer) { return {1u << (layer.index & 31)}; }
  static LayerMask Named(std::string_view name) { return Of(Layer::Named(name)); }

  constexpr bool Contains(Layer layer) const { return (bits & Of(layer).bits) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }

  void ReadFrom(const Node& node, const Place& place);
  Node ToNode(const Place& place) const;

  std::uint32_t bits = 0;
};

}  // namespace Quarrow
