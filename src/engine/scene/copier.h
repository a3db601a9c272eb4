// Copies object trees: the work behind Instantiate and behind a template that builds on another.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Quarrow {

class Copier {
 public:
  // The copy is outside the scene. References inside the tree lead to the copy; others stay.
  static std::unique_ptr<Object> Copy(Object& original);

  // Adds a tree from outside the scene to another such tree.
  static Object& Graft(Object& parent, std::unique_ptr<Object> child) {
    return parent.Adopt(std::move(child));
  }

 private:
  static std::unique_ptr<Object> CopyTree(Object& original);
  static void CopyComponent(Component& original, Object& owner);
};

// Runs the OnSettingsLoaded hooks of a tree.
void AnnounceSettingsLoaded(Object& tree);

}  // namespace Quarrow
