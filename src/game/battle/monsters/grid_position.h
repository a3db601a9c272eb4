// A cell of the lane's grid: x counts columns to the right, y rows away from the hero.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/text.h"
#include "engine/scene/schema.h"

namespace Quarrow {

struct GridPosition {
  static void Describe(Schema<GridPosition>& s) {
    s.Setting("x", &GridPosition::x);
    s.Setting("y", &GridPosition::y);
  }

  bool operator==(const GridPosition&) const = default;

  int Hash() const {
    return static_cast<int>((static_cast<std::uint32_t>(x) * 73856093u) ^
                            (static_cast<std::uint32_t>(y) * 19349663u));
  }

  std::string ToText() const { return Format("({0},{1})", x, y); }

  int x = 0;
  int y = 0;
};

}  // namespace Quarrow
