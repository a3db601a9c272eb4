/*
 * Edits a text while the field has the focus. A click sets the focus, each update then applies the
 * frame's typing, and EndEditing drops the focus and sends the text out. Changes of text or focus
 * go through Show, which brings the label and the placeholder into line.
 */
#include "engine/ui/input_field.h"

#include "engine/core/utf8.h"
#include "engine/ui/pointer_router.h"

namespace Quarrow {
namespace {

constexpr std::string_view kCaret = "|";

}  // namespace

void InputField::Describe(Schema<InputField>& s) {
  s.Setting("text", &InputField::mText);
  s.Setting("label", &InputField::mLabel).Tooltip("显示输入的内容");
  s.Setting("placeholder", &InputField::mPlaceholder).Tooltip("为空且未在输入时显示");
  s.Setting("characterLimit", &InputField::mCharacterLimit).Tooltip("0 表示不限");
  s.Setting("onEndEdit", &InputField::onEndEdit);
}

void InputField::SetText(std::string text) {
  mText = std::move(text);
  Show();
}

void InputField::OnUpdate() {
  if (!mFocused) return;
  Input::Current().wantsText = true;  // The field that had the focus before may have let go late.
  // Comes before the check for the end, so that characters typed in the same frame as Return are
  // kept.
  TakeTyping();
  if (Input::Current().KeyWentDown(Key::Return) || PressedElsewhere()) EndEditing();
}

bool InputField::PressedElsewhere() const {
  const Input& input = Input::Current();
  return input.PointerWentDown() && ClickTargetAt(input.PointerPosition()).Get() != &Owner();
}

void InputField::TakeTyping() {
  const Input& input = Input::Current();
  // Whole code points, so that Backspace never splits a UTF-8 sequence and the limit does not
  // count bytes.
  std::u32string characters = DecodeUtf8(mText);
  if (input.KeyWentDown(Key::Backspace) && !characters.empty()) characters.pop_back();
  for (const char32_t typed : DecodeUtf8(input.TypedText())) {
    const bool hasRoom = mCharacterLimit <= 0 || Count(characters) < mCharacterLimit;
    // Drops control characters below the space, such as line breaks. A text already over the limit
    // is not shortened.
    if (hasRoom && typed >= U' ') characters += typed;
  }
  SetText(EncodeUtf8(characters));
}

void InputField::SetFocused(bool focused) {
  mFocused = focused;
  Input::Current().wantsText = focused;
  Show();
}

void InputField::EndEditing() {
  if (!mFocused) return;
  // The focus goes first, so a listener that disables the field does not end the editing twice.
  SetFocused(false);
  onEndEdit.Invoke(mText);
}

void InputField::Show() {
  if (mLabel) mLabel->SetText(mFocused ? mText + std::string(kCaret) : mText);
  if (mPlaceholder) mPlaceholder->SetActive(mText.empty() && !mFocused);
}

}  // namespace Quarrow
