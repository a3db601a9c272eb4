// A switch that a click flips, and the group that makes several of them a choice of one.
//
//   Toggle:
//     isOn: true
//     shownWhenOn: On            # Objects; either may be left out.
//     shownWhenOff: Off
//     preference: MusicVolume    # Starts on exactly when this stored float is above 0.
//     onSwitchedOn: [{call: SoundVolumeController.SetMusicVolume, with: 1}]
//     onSwitchedOff: [{call: SoundVolumeController.SetMusicVolume, with: 0}]
#pragma once

#include <string>

#include "engine/scene/signal.h"
#include "engine/ui/pointer_handlers.h"

namespace Quarrow {

// Of the toggles below its object, switching one on switches the others off first, and a click on
// the one that is on does nothing. They may all start off.
class ToggleGroup final : public Component {};

class Toggle final : public Component, public ClickHandler, public PressHandler {
 public:
  static void Describe(Schema<Toggle>& s);

  bool IsOn() const { return mIsOn; }
  void SetIsOn(bool isOn);  // Signals only a change.

  void OnEnable() override;  // Follows the preference, without a signal.
  void OnEdited() override { ShowState(); }
  void OnPointerClick(const PointerData&) override;

  Signal<bool> onValueChanged;
  Signal<> onSwitchedOn;
  Signal<> onSwitchedOff;

 private:
  Ref<ToggleGroup> Group() const { return Owner().GetInParents<ToggleGroup>(); }
  void ShowState();

  bool mIsOn = false;
  Ref<Object> mShownWhenOn, mShownWhenOff;
  std::string mPreference;
};

}  // namespace Quarrow
