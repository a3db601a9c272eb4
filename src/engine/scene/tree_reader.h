// Builds object trees from content files. A template file is one object:
//
//   template: Prefabs/UI/Button   # Begin as a copy of that template; what follows changes it.
//   active: false
//   position: [0, 1, 0]           # Also `rotation` (Euler angles) and `scale`; all local.
//   layer: Monster                # Also `tag`, `interpolated`, and `name` for the top object.
//   Image: {sprite: Art/Logo}     # A capitalised key is a component, with its settings.
//   children:                     # By name, in order; each is an object like this one.
//     Label:
//       RichText: {text: Start}
//     Label/Shadow: {active: false}   # A path reaches deeper into what is already there.
//
// A child or component that the object already has is changed, not added again. A scene file holds
// only `children`. Settings are read once the whole tree stands, so references may point anywhere
// in it; value_type.h gives their forms. Whatever is unknown raises a ContentError.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace Quarrow {

// The tree is outside the scene: no hook but OnSettingsLoaded has run.
std::unique_ptr<Object> ReadTree(const Node& node, std::string name);

// A component's settings, as the map that a content file would hold.
Node WriteSettings(Component& component);

}  // namespace Quarrow
