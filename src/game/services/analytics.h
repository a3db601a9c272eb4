// What the game tells a publisher's analytics service. The one that ships writes each event to the
// log, and sends nothing anywhere.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/delegate.h"

namespace Quarrow {

class Analytics {
 public:
  struct Property {
    bool operator==(const Property&) const = default;

    std::string name;
    std::variant<int, float, bool> value;
  };
  using Properties = std::vector<Property>;

  static Analytics& Current();
  static void Install(std::unique_ptr<Analytics> service);  // For the rest of this world.

  virtual ~Analytics() = default;

  virtual void SubscribeInitFinished(Delegate<bool, bool> handler) = 0;

  // Levels count from 0.
  virtual void GameStarted(int level, const Properties& properties) = 0;
  virtual void GameFinished(bool completed, int score, int level, const Properties& properties) = 0;
};

}  // namespace Quarrow
