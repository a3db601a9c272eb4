#include "engine/scene/hook_list.h"

#include <algorithm>

namespace Quarrow {

void HookList::Join(Component& component) {
  const std::uint64_t enrolment = component.mEnrolment;
  if (mPassing && enrolment < mReached) {
    mMissed.push_back(&component);
  } else if (mMembers.empty() || mMembers.back()->mEnrolment < enrolment) {
    mMembers.push_back(&component);  // The newest, as any component is at its first start.
  } else if (mPassing) {
    // Ahead of the pass, which is to meet it in its place.
    const auto ahead = mJoining.begin() + static_cast<std::ptrdiff_t>(mCursor);
    mJoining.insert(
        std::ranges::upper_bound(ahead, mJoining.end(), enrolment, {}, &Component::mEnrolment),
        &component);
  } else {
    mJoining.push_back(&component);
    mSorted = false;
  }
}

void HookList::Settle(const ComponentList& leaving) {
  TakeOff(mMembers, leaving);
  std::erase_if(mJoining, [](const Component* joiner) { return !joiner->mRunning; });
  SortJoiners();
  MergeJoiners();
}

void HookList::SortJoiners() {
  if (!std::exchange(mSorted, true)) std::ranges::sort(mJoining, {}, &Component::mEnrolment);
}

void TakeOff(ComponentList& list, const ComponentList& leaving) {
  auto gap = list.end();  // Where the next one to stay goes, once one has left.
  auto next = list.begin();
  for (Component* leaver : leaving) {
    const auto at = next != list.end() && *next == leaver
                        ? next
                        : std::ranges::lower_bound(next, list.end(), leaver->mEnrolment, {},
                                                   &Component::mEnrolment);
    if (at == list.end() || *at != leaver) continue;
    gap = gap == list.end() ? at : std::move(next, at, gap);
    next = at + 1;
  }
  if (gap != list.end()) list.erase(std::move(next, list.end(), gap), list.end());
}

// From the back, so that the members before the first joiner stay where they are.
void HookList::MergeJoiners() {
  if (mJoining.empty()) return;
  std::size_t member = mMembers.size();
  std::size_t joiner = mJoining.size();
  mMembers.resize(member + joiner);
  for (std::size_t out = mMembers.size(); joiner > 0;) {
    const bool memberLast =
        member > 0 && mMembers[member - 1]->mEnrolment > mJoining[joiner - 1]->mEnrolment;
    mMembers[--out] = memberLast ? mMembers[--member] : mJoining[--joiner];
  }
  mJoining.clear();
  // Those that join at once are never more than the members after them: with room for as many,
  // components that start again, as a pool's do, join without asking for memory.
  if (mJoining.capacity() < mMembers.capacity()) mJoining.reserve(mMembers.capacity());
}

}  // namespace Quarrow
