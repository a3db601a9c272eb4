// These listen to the real mix, through OpenAL's loopback device.
#include "engine/host/sound_output.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/scene/game_time.h"
#include "engine/storage/preferences.h"
#include "game/sound/audio_mgr.h"
#include "game/sound/feedback_manager.h"
#include "quiet_world.h"
#include "support/game/battle_world.h"
#include "support/game/on_screen.h"

namespace Quarrow {
namespace {

using namespace testing;
using Samples = std::vector<float>;

// OpenAL Soft picks its backends from ALSOFT_DRIVERS, so the variable has to be set before open()
// first touches the library. The last argument of setenv replaces a value that is already there.
std::unique_ptr<AudioDevice> OpenWithoutASoundCard(std::unique_ptr<AudioDevice> (*open)()) {
  setenv("ALSOFT_DRIVERS", "none", 1);
  return open();
}

class Ear {
 public:
  explicit Ear(TestWorld& world, std::unique_ptr<AudioDevice> device =
                                     OpenWithoutASoundCard(AudioDevice::OpenLoopback))
      : mWorld(world), mDevice(device.get()), mOutput(std::move(device)) {
    if (!mDevice) throw Error("There is no loopback device");
  }

  // Each frame runs the callback, lets the output follow the mixer, records one frame and only
  // then steps the world. What the callback changes is thus passed on before that frame's samples
  // are taken.
  Samples Listen(
      float seconds, const std::function<void()>& eachFrame = [] {}) {
    Samples heard;
    for (int frames = RoundToInt(seconds / HeadlessHost::kFrame); frames > 0; --frames) {
      eachFrame();
      mOutput.Follow(Mixer::Current());
      std::ranges::copy(mDevice->Listen(HeadlessHost::kFrame), std::back_inserter(heard));
      mWorld.Step();
    }
    return heard;
  }

 private:
  TestWorld& mWorld;
  // Points at the device that mOutput owns. It must stay declared before mOutput: members are
  // initialised in this order, and once the pointer has been moved from, device.get() would give
  // null.
  AudioDevice* mDevice;
  SoundOutput mOutput;
};

// Counts the climbs through zero and divides by the length. Half a second of 440 Hz has about 220
// climbs, and one more or less shifts the result by 2 Hz, inside the tolerance of 3 that the tests
// allow.
float HertzOf(const Samples& heard) {
  float rises = 0;
  for (int i = 1; i < Count(heard); ++i) rises += heard[i - 1] < 0 && heard[i] >= 0;
  return rises * AudioDevice::kLoopbackRate / Count(heard);
}

float PeakOf(const Samples& heard) {
  return std::max(std::ranges::max(heard), -std::ranges::min(heard));
}

// When each sound begins, in seconds from the start of what was heard.
std::vector<float> OnsetsOf(const Samples& heard) {
  // Onsets are found to a hundredth of a second. A loud chunk counts only if the one before it was
  // quiet, so a steady tone gives one onset; a last piece shorter than a chunk is left out.
  constexpr int kChunk = AudioDevice::kLoopbackRate / 100;
  std::vector<float> onsets;
  bool wasLoud = false;
  for (int start = 0; start + kChunk <= Count(heard); start += kChunk) {
    const bool loud = PeakOf({heard.begin() + start, heard.begin() + start + kChunk}) > 0.05f;
    if (loud && !wasLoud) onsets.push_back(static_cast<float>(start) / AudioDevice::kLoopbackRate);
    wasLoud = loud;
  }
  return onsets;
}

// Root mean square over a window, which has to lie wholly inside what was heard.
float LoudnessOf(const Samples& heard, float fromSecond, float seconds) {
  const auto from = heard.begin() + RoundToInt(fromSecond * AudioDevice::kLoopbackRate);
  const Samples window(from, from + RoundToInt(seconds * AudioDevice::kLoopbackRate));
  double sum = 0;
  for (const float sample : window) sum += sample * sample;
  return static_cast<float>(std::sqrt(sum / Count(window)));
}

float SteepestStepOf(const Samples& heard) {
  float steepest = 0;
  for (int i = 1; i < Count(heard); ++i) {
    steepest = std::max(steepest, std::abs(heard[i] - heard[i - 1]));
  }
  return steepest;
}

TEST(SoundOutput, PitchVolumeAndPauseAreHeard) {
  QuietWorld world;
  Ear ear(world);
  WriteTone(world, "Tone", 5, 440);
  const auto source = world.Spawn("AudioSource: {clip: Tone}")->Get<AudioSource>();
  // The comma drops the first 0.05 seconds, in which a change may still be taking hold, and
  // returns the half second after it.
  const auto settled = [&] { return ear.Listen(0.05f), ear.Listen(0.5f); };

  const Samples plain = settled();
  EXPECT_NEAR(HertzOf(plain), 440, 3);
  EXPECT_GT(PeakOf(plain), 0.3f);

  source->pitch = 1.5f;
  source->volume = 0.5f;
  const Samples changed = settled();
  EXPECT_NEAR(HertzOf(changed), 660, 3);
  EXPECT_NEAR(PeakOf(changed), PeakOf(plain) / 2, 0.01f);

  source->Pause();
  EXPECT_EQ(PeakOf(settled()), 0);
  source->Resume();
  EXPECT_NEAR(HertzOf(settled()), 660, 3);

  source->volume = 0;
  EXPECT_EQ(PeakOf(settled()), 0);
  EXPECT_TRUE(source->IsPlaying());
}

TEST(SoundOutput, AVoiceIsTurnedUpAndCutOffWithoutAClick) {
  QuietWorld world;
  Ear ear(world);
  WriteTone(world, "Hum", 2, 110);
  const auto source = world.Spawn("AudioSource: {clip: Hum, volume: 0}")->Get<AudioSource>();

  int frame = 0;
  const Samples heard = ear.Listen(1, [&] {
    // Both changes are abrupt and fall while the hum runs: straight from silence to full volume,
    // then a stop. The output has to smooth them for the steepest step to stay under 0.03.
    if (++frame == 11) source->volume = 1;
    if (frame == 35) source->Stop();
  });
  EXPECT_GT(PeakOf(heard), 0.3f);
  EXPECT_LT(SteepestStepOf(heard), 0.03f);
  EXPECT_EQ(PeakOf(ear.Listen(0.1f)), 0);
}

TEST(SoundOutput, AHundredHitsASecondNeitherClipNorCutTheMusic) {
  GameWorld world;
  world.GetWorld().Prefs().SetFloat("MusicVolume", 1);
  world.Boot();
  Ear ear(world);

  // A second of this is 120 hits, of which 20 kill and 10 set off a blast.
  int hits = 0;
  const Samples heard = ear.Listen(2, [&] {
    using enum GameFeedbackType;
    for (int i = 0; i < 2; ++i) {
      // The count goes up here, before the divisions below use it. The second argument runs from
      // 1.08 at the first hit to 2.52 at the nineteenth and falls back to 1 at the twentieth.
      PlayFeedback(Ball_HitMonster, 1 + 0.08f * (++hits % 20));
      PlayFeedback(Monster_TakeDamage);
      PlayFeedback(Ball_HitWall);
      if (hits % 4 == 0) PlayFeedback(Monster_Critical);
      if (hits % 6 == 0) PlayFeedback(Monster_Death);
      if (hits % 12 == 0) PlayFeedback(Skill_Explosion);
    }
  });
  EXPECT_THAT(PeakOf(heard), AllOf(Gt(0.2f), Lt(1)));
  EXPECT_THAT(Audible(), testing::Contains("Sounds/MenuMusic"));
}

TEST(SoundOutput, TheMusicComesRoundAsItIsHeardBehindThePauseAndAtTopSpeed) {
  QuietWorld world;
  Ear ear(world);
  // A tune of half a second of tone and half a second of rest: each time round is heard as a beat.
  constexpr int kRate = 22'050;
  std::vector<std::int16_t> tune(kRate);
  for (int i = 0; i < kRate / 2; ++i) {
    tune[i] = static_cast<std::int16_t>(16'384 * std::sin(2.0 * kPi * 440 * i / kRate));
  }
  world.WriteContent("Tune.wav", EncodeWav(tune, kRate));
  world.GetWorld().Prefs().SetFloat("MusicVolume", 1);
  world.Spawn(R"(AudioMgr:
                   mSoundAgentPrefab: {template: Prefabs/SoundAgent}
                   allAudioClips: [Tune])");
  world.Step();

  // The pause page, for longer than the tune, then the battle at speed 3.
  Time::SetScale(0);
  int frame = 0;
  const std::vector<float> onsets = OnsetsOf(ear.Listen(6.7f, [&] {
    // The speed changes during the rest in the fourth round. Seven onsets one second apart fit 6.7
    // seconds only if neither the scale of 0 nor that of 3 touches the music.
    if (++frame == RoundToInt(3.5f / HeadlessHost::kFrame)) Time::SetScale(3);
  }));
  ASSERT_EQ(Count(onsets), 7) << testing::PrintToString(onsets);
  for (int i = 1; i < Count(onsets); ++i) {
    EXPECT_NEAR(onsets[i] - onsets[i - 1], 1, 0.04f) << i;
  }
}

TEST(SoundOutput, MusicPlaysOnUnderAnEndScreenAndItsTuneIsHeardOverIt) {
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "victory" : "defeat");
    BattleWorld world({.waves = {Wave(1, kForever, BattleWorld::kMonsterHealth)}}, [](auto& world) {
      world.GetWorld().Prefs().SetFloat("MusicVolume", 1);
      world.GetWorld().Prefs().SetFloat("SoundVolume", 1);
    });
    Ear ear(world);
    const std::string screen = won ? "GameCompletePanel" : "GameFailPanel";
    won ? BattleWorld::Game().GameComplete()
        : BattleWorld::TheHero().ChangeHP(-BattleWorld::kHeroHealth);

    int frames = 0;
    int openedAt = 0;
    const Samples heard = ear.Listen(15, [&] {
      ++frames;
      // Keeps the first frame that shows the screen. Frames count from 1, so 0 means that it did
      // not open.
      if (!openedAt && IsShown(screen)) openedAt = frames;
    });
    ASSERT_GT(openedAt, 0);
    const float opened = openedAt * HeadlessHost::kFrame;
    // Keeps the last window inside the recording: 4 seconds, 10 more and a window of 1 make the 15
    // that are heard.
    ASSERT_LT(opened, 4);

    // The tune stands out over the music's first bars; ten seconds on, the music alone is heard.
    const float tune = LoudnessOf(heard, opened, 1.5f);
    const float music = LoudnessOf(heard, opened + 10, 1);
    EXPECT_GT(music, 0.01f);
    EXPECT_GT(tune, 1.5f * music);
    EXPECT_TRUE(IsShown(screen));
  }
}

TEST(SoundOutput, WithoutADeviceItWarnsOnceAndTheGameGoesOn) {
  QuietWorld world;
  SoundOutput output(OpenWithoutASoundCard(AudioDevice::OpenSpeakers));
  WriteTone(world, "Tone", 0.1f);
  const auto source = world.Spawn("AudioSource: {clip: Tone}")->Get<AudioSource>();
  // The comma makes each check run Follow() first. The source still has to finish its tone of 0.1
  // seconds with no device to play it.
  EXPECT_TRUE(
      world.RunUntil([&] { return output.Follow(Mixer::Current()), !source->IsPlaying(); }, 1));
  EXPECT_EQ(std::ranges::count(world.LogLines(), Log::Level::Warning, &Log::Line::level), 1);
}

}  // namespace
}  // namespace Quarrow
