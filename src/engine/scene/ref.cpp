#include "engine/scene/ref.h"

#include "engine/core/error.h"
#include "engine/core/names.h"

namespace Quarrow {
namespace {

std::vector<std::uint32_t> gFreeSlots;
std::int64_t gLastId = 0;

// False for a slot that is given up already.
bool MakeStale(Detail::Slot& slot) {
  if (!slot.entity) return false;
  slot = {nullptr, slot.generation + 1};
  return true;
}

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

void Detail::Retire(std::uint32_t slot) {
  if (MakeStale(gSlots[slot])) gFreeSlots.push_back(slot);
}

std::size_t Detail::SlotCount() { return gSlots.size(); }

// When a crowded scene goes, the free list need not grow into memory that the system has yet to
// give, and copy itself as it does.
void Detail::RetireAll(std::vector<std::uint32_t>& slots) {
  std::erase_if(slots, [](const std::uint32_t slot) { return !MakeStale(gSlots[slot]); });
  if (gFreeSlots.size() + slots.size() > gFreeSlots.capacity()) std::swap(slots, gFreeSlots);
  gFreeSlots.insert(gFreeSlots.end(), slots.begin(), slots.end());
  slots.clear();
}

Entity::~Entity() {
  if (Detail::gSlots[mSlot].entity == this) Detail::Retire(mSlot);
}

}  // namespace Quarrow
