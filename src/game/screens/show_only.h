// Switches between objects of which one shows at a time, such as the heroes' models.
#pragma once

#include <vector>

#include "engine/core/error.h"
#include "engine/scene/object.h"

namespace Quarrow {

// The chosen one is switched off and on too, so that its animation begins afresh.
inline void ShowOnly(const std::vector<Ref<Object>>& objects, int index) {
  for (const Ref<Object>& object : objects) object->SetActive(false);
  At(objects, index)->SetActive(true);
}

}  // namespace Quarrow
