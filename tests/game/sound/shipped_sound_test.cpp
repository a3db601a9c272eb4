// The game scene's sound, as a player meets it.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "engine/scene/signal.h"
#include "game/services/ab_resource_mgr.h"
#include "game/sound/audio_mgr.h"
#include "game/sound/feedback_manager.h"
#include "quiet_world.h"

namespace Quarrow {
namespace {

using namespace testing;

// One past Game_Resume, so the loop in PlayEveryEffect covers the enum as long as Game_Resume
// stays last and the values run from 0 without a gap.
constexpr int kFeedbackTypeCount = static_cast<int>(GameFeedbackType::Game_Resume) + 1;

// Does what a button with these bound calls does.
void Click(const std::string& calls) { ReadAs<Signal<>>(Node::Parse(calls, "button")).Invoke(); }

void Switch(std::string_view operation, float volume) {
  Click(Format("[{call: SoundVolumeController.{0}, with: {1}}, {call: AudioMgr.{0}, with: {1}}]",
               operation, volume));
}

void PlayEveryEffect(const std::function<void()>& afterEach) {
  for (int type = 0; type < kFeedbackTypeCount; ++type) {
    Click(Format("[{call: FeedbackManager.PlayFeedback, with: {0}}]", GameFeedbackType{type}));
    afterEach();
  }
  for (const char* type : {"Attack", "HeroUpgrade", "TalentUnlock", "MonsterBeAttacked"}) {
    Click(Format("[{call: AudioMgr.PlayAudio, with: {0}}]", type));
    afterEach();
  }
}

TEST(ShippedSound, EveryEventHasAClipOfItsOwnAndNoneDisturbsTheRulesDraws) {
  GameWorld world;
  world.Boot();
  // A copy of the generator, which later rolls on the shared one leave as it is; had an effect
  // drawn a number, the two rolls compared at the end would come from different states.
  Generator untouched = Random();

  std::set<std::string> heard;
  PlayEveryEffect([&] {
    EXPECT_GT(NewestVoice().Gain(), 0);
    // insert() reports false for a path that is already in the set, so two events that share a
    // clip fail here.
    EXPECT_TRUE(heard.insert(NewestVoice().clip->resourcePath).second);
  });
  EXPECT_EQ(Random().Roll(), untouched.Roll());
}

TEST(ShippedSound, DesignersReachEveryFormOfAPlayByItsOwnName) {
  GameWorld world;
  world.Boot();
  // Everything below must work while game time stands still, as it does with a scale of 0.
  Time::SetScale(0);
  Switch("SetMusicVolume", 1);
  Click("[{call: AudioMgr.PlayBGM, with: BGM2}]");
  EXPECT_THAT(Audible(), ElementsAre("Sounds/BattleMusic"));
  Click("[{call: AudioMgr.PlayBGM, with: 0}]");
  EXPECT_THAT(Audible(), ElementsAre("Sounds/MenuMusic"));

  Click("[{call: AudioMgr.PlayAudio, with: [HeroUpgrade, 0, false]}]");
  const std::string byName = NewestVoice().clip->resourcePath;
  Click("[{call: AudioMgr.PlayAudio, with: HeroUpgrade}]");
  EXPECT_EQ(NewestVoice().clip->resourcePath, byName);
}

TEST(ShippedSound, TheSwitchesActAtOnceAndOutlastAReload) {
  GameWorld world;
  world.Boot();
  Time::SetScale(0);
  Switch("SetMusicVolume", 1);
  EXPECT_THAT(Audible(), testing::Contains("Sounds/MenuMusic"));
  Click("[{call: AudioMgr.PlayBGM, with: BGM2}]");

  // Leaves effects sounding, so that turning their volume to 0 has something to silence; the music
  // must come through unharmed.
  PlayEveryEffect([] {});
  Switch("SetSoundVolume", 0);
  EXPECT_THAT(Audible(), ElementsAre("Sounds/BattleMusic"));

  world.GetWorld().LoadScene(kGameSceneIndex);
  world.Step();
  // Loading the scene brings back the menu music in place of BGM2, while the effects stay silent
  // at the volume of 0 set before it.
  PlayEveryEffect([] { EXPECT_THAT(Audible(), ElementsAre("Sounds/MenuMusic")); });

  Switch("SetMusicVolume", 0);
  EXPECT_THAT(Audible(), IsEmpty());
  Switch("SetSoundVolume", 1);
  // The one voice left out is the music, whose volume is still 0.
  EXPECT_THAT(Audible(), SizeIs(Voices().size() - 1));
}

TEST(ShippedSound, EveryClipBeginsAndEndsInSilenceAndHasHeadroomAndNoOffset) {
  QuietWorld world;
  // Samples are 16-bit, so the limits on the peak work out at about 983 and 29,491, and 0.001 at
  // about 33 steps.
  constexpr double kFullScale = 32'768;
  const std::vector<std::string> paths = Resources::List("Sounds", ".wav");
  // An empty list would let the loop pass without checking a clip.
  ASSERT_THAT(paths, Not(IsEmpty()));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const auto samples = Resources::Load<AudioClip>(path)->ReadSamples();
    int peak = 0;
    double sum = 0;
    for (const int sample : samples) {
      peak = std::max(peak, std::abs(sample));
      sum += sample;
    }
    EXPECT_THAT(peak / kFullScale, AllOf(Gt(0.03), Lt(0.9)));
    EXPECT_NEAR(sum / Count(samples) / kFullScale, 0, 0.001);
    EXPECT_NEAR(samples.front() / kFullScale, 0, 0.001);
    EXPECT_NEAR(samples.back() / kFullScale, 0, 0.001);
  }
}

}  // namespace
}  // namespace Quarrow
