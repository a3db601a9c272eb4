/*
 * Clicks and code both change the state through SetIsOn, which updates the group, the shown
 * objects and the listeners in that order. OnEnable bypasses it, and so stays silent.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/world.h"
#include "engine/storage/preferences.h"

namespace Quarrow {

void Toggle::Describe(Schema<Toggle>& s) {
  s.RunsWhileEditing();
  s.Setting("isOn", &Toggle::mIsOn);
  s.Setting("shownWhenOn", &Toggle::mShownWhenOn);
  s.Setting("shownWhenOff", &Toggle::mShownWhenOff);
  s.Setting("preference", &Toggle::mPreference)
      .Tooltip("存储的一个浮点数的键：当且仅当该值大于 0 时，开关初始为打开");
  s.Setting("onValueChanged", &Toggle::onValueChanged);
  s.Setting("onSwitchedOn", &Toggle::onSwitchedOn);
  s.Setting("onSwitchedOff", &Toggle::onSwitchedOff);
  s.Operation("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool isOn) {
  // The state is stored before anything is called, so a listener that asks sees the new value, and
  // repeating the call ends here.
  if (std::exchange(mIsOn, isOn) == isOn) return;
  if (const Ref<ToggleGroup> group = Group(); group && isOn) {
    for (const Ref<Toggle>& other : group->Owner().GetAllInChildren<Toggle>(Inactive::Include)) {
      // Switching off skips this loop, so the recursion goes one level deep.
      if (other.Get() != this && other->Group() == group) other->SetIsOn(false);
    }
  }
  ShowState();
  onValueChanged.Invoke(isOn);
  // A listener that switched it back has had that change signalled already.
  if (mIsOn == isOn) (isOn ? onSwitchedOn : onSwitchedOff).Invoke();
}

void Toggle::OnEnable() {
  const World& world = World::Current();
  if (!mPreference.empty() && !world.Setup().editing) {
    mIsOn = world.Prefs().GetFloat(mPreference, mIsOn ? 1 : 0) > 0;
  }
  ShowState();
}

// In a group this asks for on whatever the state, so a toggle that is on stays on.
void Toggle::OnPointerClick(const PointerData&) { SetIsOn(!mIsOn || Group()); }

void Toggle::ShowState() {
  if (mShownWhenOn) mShownWhenOn->SetActive(mIsOn);
  if (mShownWhenOff) mShownWhenOff->SetActive(!mIsOn);
}

}  // namespace Quarrow
