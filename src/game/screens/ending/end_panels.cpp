/*
 * Binds the victory and defeat screens to their paths and leads each one's button to the claim
 * they share in EndScreen. The base class plays the opening with what GetEntrance hands it from
 * these bindings.
 */
#include "game/screens/ending/end_panels.h"

#include "game/services/game_data.h"

namespace Quarrow {

using NorvaneView::BindUIPath;

void ViewGameCompletePanel::Describe(Schema<ViewGameCompletePanel>& s) {
  using Self = ViewGameCompletePanel;
  s.Include<EndScreen>();
  s.Note(BindUIPath<&Self::mWin>("Win"));
  s.Note(BindUIPath<&Self::mContinueBtn>("ContinueBtn"));
  s.Note(BindUIPath<&Self::mContinueBtnText>("ContinueBtn/Text"));
  s.Note(BindUIPath<&Self::mRewardContent>("Win/RewardStore/Viewport/Content"));
}

void ViewGameCompletePanel::OnInitView() {
  mContinueBtn->onClick.AddListener(this, &ViewGameCompletePanel::OnClickContinueBtn);
}

void ViewGameCompletePanel::OnClickContinueBtn() {
  // Only the first claim answers true, so two taps in one frame move the player from level 3 to 4
  // and not to 5.
  if (ClaimAndLeave()) GameData::SetCurGameLevel(SaturatingAdd(GameData::CurGameLevel(), 1));
}

void ViewGameFailPanel::Describe(Schema<ViewGameFailPanel>& s) {
  using Self = ViewGameFailPanel;
  s.Include<EndScreen>();
  s.Note(BindUIPath<&Self::mFail>("Fail"));
  s.Note(BindUIPath<&Self::mRetryBtn>("RetryBtn"));
  s.Note(BindUIPath<&Self::mRetryBtnText>("RetryBtn/Text"));
  s.Note(BindUIPath<&Self::mRewardContent>("Fail/RewardStore/Viewport/Content"));
}

void ViewGameFailPanel::OnInitView() {
  mRetryBtn->onClick.AddListener(this, &ViewGameFailPanel::OnClickRetryBtn);
}

}  // namespace Quarrow
