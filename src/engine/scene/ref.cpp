#include "engine/scene/ref.h"

#include "engine/core/error.h"
#include "engine/core/names.h"

namespace Quarrow {
namespace {

std::vector<std::uint32_t> gFreeSlots;
std::int64_t gLastId = 0;

}  // namespace

std::vector<Detail::Slot> Detail::gSlots(1);

void Detail::RaiseMissing(const std::type_info& type) {
  throw Error("A missing or destroyed " + ShortTypeName(type) + " was used");
}

Entity::Entity() : mId(++gLastId) {
  if (gFreeSlots.empty()) {
    mSlot = static_cast<std::uint32_t>(Detail::gSlots.size());
    Detail::gSlots.emplace_back();
  } else {
    mSlot = gFreeSlots.back();
    gFreeSlots.pop_back();
  }
  Detail::gSlots[mSlot].entity = this;
}

Entity::~Entity() {
  Detail::Slot& slot = Detail::gSlots[mSlot];
  slot = {nullptr, slot.generation + 1};
  gFreeSlots.push_back(mSlot);
}

}  // namespace Quarrow
