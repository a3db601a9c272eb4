// The components that one of the frame's hooks is due to, in creation order. Only running ones are
// on it, so that a frame costs what runs however many objects lie switched off in pools: one that
// stops leaves when the scene settles its lists at the end of the frame, and one that starts again
// finds its old place among the rest without a visit to them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace Quarrow {

using ComponentList = std::vector<Component*>;

// Takes the components in `leaving` off `list`, both in enrolment order. Each is found by
// bisection, or at once when it stands next, and the list closes up in one pass from the first of
// them, visiting no others.
void TakeOff(ComponentList& list, const ComponentList& leaving);

class HookList {
 public:
  // Visits, in creation order, each component with an enrolment up to `last` that is on the list
  // when its turn comes. The visitor may start and stop components, and enrol new ones, which wait
  // for the next pass. A component started during the pass is visited if it stands after the one
  // visited last.
  template <class Visitor>
  void Pass(std::uint64_t last, const Visitor& visit);

  // A component that has started to run and was not on the list.
  void Join(Component& component);

  // Takes off the components in `leaving` (in enrolment order) and the joiners that are not
  // running, and puts the rest of the joiners in their places. Reads only the components it moves,
  // and those that bisection visits.
  void Settle(const ComponentList& leaving);

  // Takes off those that `done` picks, without settling.
  template <class Predicate>
  void EraseIf(const Predicate& done) {
    std::erase_if(mMembers, done);
    std::erase_if(mJoining, done);
  }

 private:
  void SortJoiners();
  void MergeJoiners();

  ComponentList mMembers;  // In enrolment order; some may have stopped since the last settling.
  ComponentList mJoining;  // Started since; in enrolment order while mSorted.
  ComponentList mMissed;   // Started during a pass that had gone past them.
  bool mSorted = true;

  // During a pass: the first joiner it has not reached, and the enrolment it has reached.
  bool mPassing = false;
  std::size_t mCursor = 0;
  std::uint64_t mReached = 0;
};

template <class Visitor>
void HookList::Pass(std::uint64_t last, const Visitor& visit) {
  SortJoiners();
  mPassing = true;
  mCursor = 0;
  for (std::size_t member = 0;;) {
    // The two lists merged: the next member, unless a joiner comes first.
    Component* next = member < mMembers.size() ? mMembers[member] : nullptr;
    if (mCursor < mJoining.size() && (!next || mJoining[mCursor]->mEnrolment < next->mEnrolment)) {
      next = mJoining[mCursor++];
    } else if (next) {
      ++member;
    }
    if (!next || next->mEnrolment > last) break;
    mReached = next->mEnrolment;
    visit(*next);
  }
  mPassing = false;
  if (!mMissed.empty()) {
    mJoining.insert(mJoining.end(), mMissed.begin(), mMissed.end());
    mMissed.clear();
    mSorted = false;
  }
}

}  // namespace Quarrow
