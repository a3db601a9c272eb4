/*
 * Draws the pointer as a hand whose two pictures take turns, and lets keys hide parts of the
 * overlay. CanvasControl places and toggles the hand, while HandUI picks the picture from a
 * countdown.
 */
#include "tools/helpers/recording_overlay.h"

#include "engine/input/input.h"
#include "engine/scene/game_time.h"

namespace Quarrow {
namespace {

void ShowOrHide(Object& object) { object.SetActive(!object.IsActiveSelf()); }

}  // namespace

void HandUI::OnFirstFrame() {
  hand0 = Owner().Child(0);
  hand1 = Owner().Child(1);
}

void HandUI::OnUpdate() {
  const Input& input = Input::Current();
  // Refilled on every frame of a press, so the countdown really starts at the release.
  if (input.PointerHeld() || input.PointerWentDown()) mCurCountTime = mCD;
  mCurCountTime -= Time::RealDelta();  // The hand is for the recording, which runs in real time.
  const bool released = mCurCountTime < 0;
  hand0->SetActive(released);
  hand1->SetActive(!released);
}

void CanvasControl::Describe(Schema<CanvasControl>& s) {
  s.Setting("handUI", &CanvasControl::handUI).Tooltip("请将它锚定在左下角");
  s.Setting("jumpLevelUI", &CanvasControl::jumpLevelUI);
}

void CanvasControl::OnFirstFrame() {
  mHandRT = handUI->Owner().Get<RectTransform>();
  mCanvasRT = Owner().Get<RectTransform>();
  // A canvas 960 wide on a screen of 1920 pixels gives 0.5, so a pointer at 800 puts the hand at
  // 400.
  const Vec2 scale = mCanvasRT->Size() / World::Current().screen.size;
  mXScale = scale.x;
  mYScale = scale.y;

  // What is typed there has no effect.
  jumpLevelUI->onEndEdit.AddListener([](const std::string&) {});
}

void CanvasControl::OnUpdate() {
  const Input& input = Input::Current();
  // Set while the hand is hidden too, so it reappears at the pointer.
  mHandRT->SetAnchoredPosition(input.PointerPosition() * Vec2(mXScale, mYScale));
  if (input.KeyWentDown(Key::Space)) ShowOrHide(handUI->Owner());
  if (input.KeyWentDown(Key::J)) ShowOrHide(jumpLevelUI->Owner());
}

}  // namespace Quarrow
