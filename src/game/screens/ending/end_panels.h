// The victory and defeat screens. They differ in their paths, and in that a victory moves the
// player on to the next level.
#pragma once

#include "game/screens/ending/end_screen.h"

namespace Quarrow {

class ViewGameCompletePanel final : public EndScreen {
 public:
  static void Describe(Schema<ViewGameCompletePanel>& s);

  void OnInitView() override;

 private:
  Entrance GetEntrance() const override { return {mWin, mContinueBtn, mContinueBtnText}; }
  void OnClickContinueBtn();

  Ref<Object> mWin;
  Ref<Button> mContinueBtn;
  Ref<Object> mContinueBtnText;
};

class ViewGameFailPanel final : public EndScreen {
 public:
  static void Describe(Schema<ViewGameFailPanel>& s);

  void OnInitView() override;

 private:
  Entrance GetEntrance() const override { return {mFail, mRetryBtn, mRetryBtnText}; }
  void OnClickRetryBtn() { ClaimAndLeave(); }

  Ref<Object> mFail;
  Ref<Button> mRetryBtn;
  Ref<Object> mRetryBtnText;
};

}  // namespace Quarrow
