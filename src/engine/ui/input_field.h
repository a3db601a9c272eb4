// One line of typed text. A click begins the editing; Return, or a press elsewhere, ends it.
//
//   Image: {color: "#FFF6E0"}
//   InputField: {label: Text, placeholder: Hint, characterLimit: 4}
#pragma once

#include <string>

#include "engine/scene/signal.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"

namespace Quarrow {

class InputField final : public Component, public ClickHandler {
 public:
  static void Describe(Schema<InputField>& s);

  const std::string& GetText() const { return mText; }
  void SetText(std::string text);

  void OnEnable() override { Show(); }
  void OnUpdate() override;
  void OnDisable() override { EndEditing(); }
  void OnPointerClick(const PointerData&) override { SetFocused(true); }

  Signal<std::string> onEndEdit;

 private:
  bool PressedElsewhere() const;
  void TakeTyping();
  void SetFocused(bool focused);
  void EndEditing();
  void Show();

  std::string mText;
  Ref<Text> mLabel;
  Ref<Object> mPlaceholder;
  int mCharacterLimit = 0;
  bool mFocused = false;
};

}  // namespace Quarrow
