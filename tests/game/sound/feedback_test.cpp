/*
 * Checks how a game event becomes sound, vibration and screen shake. FeedbackManager looks for a
 * player mapped to the event and otherwise falls back to a preset, which supplies clip, volume and
 * vibration. The fixture sets up both routes with differently named clips, Mapped and Preset, so
 * that Audible tells which one was taken. The later tests cover the choice of shot sounds and the
 * default presets themselves.
 */
#include <gmock/gmock.h>

#include "engine/audio/vibrator.h"
#include "engine/scene/game_time.h"
#include "game/sound/feedback_manager.h"
#include "quiet_world.h"

namespace Quarrow {
namespace {

using namespace testing;
using enum GameFeedbackType;

// The derived type is passed in as Self, so that Describe can read its flag and register its own
// fields. Both fields exist in each derived type; what differs is whether Pitch is among the
// described settings.
template <class Self>
struct PitchedFeedback : Feedback {
  static void Describe(Schema<Self>& s) {
    if (Self::kHasPitch) s.Setting("Pitch", &Self::pitch);
    s.Setting("MinPitch", &Self::minPitch);
  }
  void Play() override {}

  float pitch = 0, minPitch = 0;
};
struct ChimeSound : PitchedFeedback<ChimeSound> {
  static constexpr bool kHasPitch = true;
};
struct AudioRamp : PitchedFeedback<AudioRamp> {
  static constexpr bool kHasPitch = false;
};
// Offers the same settings as ChimeSound and differs in name alone, yet the pitch must not reach
// it.
struct CameraTilt : PitchedFeedback<CameraTilt> {
  static constexpr bool kHasPitch = true;
};

class FeedbackTest : public Test {
 protected:
  FeedbackTest() {
    RegisterComponents<ChimeSound, AudioRamp, CameraTilt>();
    // Written before the spawn, because the spawned text refers to this clip by name.
    WriteTone(world, "Mapped", 1);
    presets->CreateDefaultPresets();
    // The collision presets alone receive a clip; presets of the other groups remain silent.
    for (auto& preset : presets->collisionAudioPresets) preset.audioClip = presetClip;
    // Ball_Penetrate is mapped twice and the later entry wins, so Replaced is never heard.
    // Ball_HitWall has an entry without a player and is treated as unmapped.
    manager = world
                  .Spawn(R"(
      FeedbackManager:
        feedbackMappings:
          - {feedbackType: Ball_Penetrate, feedbackPlayer: Replaced}
          - {feedbackType: Ball_Penetrate, feedbackPlayer: Player}
          - {feedbackType: Ball_HitWall}
      children:
        Replaced: {FeedbackPlayer: {}}
        Player:
          AudioSource:
          FeedbackPlayer:
          AudioSourceFeedback: {source: ., clip: Mapped}
          ChimeSound:
          AudioRamp:
          CameraTilt:)")
                  ->Get<FeedbackManager>();
    manager->SetFeedbackPresets(presets);
  }

  static std::int64_t Vibrations() { return Vibrator::Current().RequestCount(); }

  QuietWorld world;
  // Declared after world, which must already exist when the tone is written.
  Asset<AudioClip> presetClip = WriteTone(world, "Preset", 1);
  Asset<FeedbackPresets> presets = MakeAsset<FeedbackPresets>();
  Ref<FeedbackManager> manager;
};

TEST_F(FeedbackTest, AMappedEventPlaysOnlyItsPlayerAtThePitchAskedFor) {
  PlayFeedback(Ball_Penetrate, 2);
  EXPECT_THAT(Audible(), ElementsAre("Mapped"));
  // The requested pitch becomes a range of 0.1 to either side, here 1.9 to 2.1, hence the
  // tolerance.
  EXPECT_NEAR(NewestVoice().Pitch(), 2, 0.1f);
  // The mapped route does not go through the presets, so their vibration does not happen either.
  EXPECT_EQ(Vibrations(), 0);

  Object& player = *manager->Owner().FindChild("Player");
  EXPECT_FLOAT_EQ(player.Get<AudioSourceFeedback>()->minPitch, 1.9f);
  EXPECT_FLOAT_EQ(player.Get<AudioSourceFeedback>()->maxPitch, 2.1f);
  // A feedback that offers Pitch gets the value there and keeps its MinPitch; AudioRamp has no
  // Pitch and gets it in MinPitch.
  EXPECT_EQ(player.Get<ChimeSound>()->pitch, 2);
  EXPECT_EQ(player.Get<ChimeSound>()->minPitch, 0);
  EXPECT_EQ(player.Get<AudioRamp>()->minPitch, 2);
  EXPECT_EQ(player.Get<CameraTilt>()->pitch, 0);

  player.Destroy();
  world.Step();
  // The mapping outlives its player: the event falls silent and does not turn to the preset, which
  // still plays when asked for directly.
  PlayFeedback(Ball_Penetrate);
  EXPECT_THAT(Audible(), IsEmpty());
  manager->PlayDefaultFeedback(Ball_Penetrate);
  EXPECT_THAT(Audible(), ElementsAre("Preset"));
}

TEST_F(FeedbackTest, AnUnmappedEventPlaysItsPresetOrWithoutPresetsNothing) {
  PlayFeedback(Ball_HitWall);
  // Master volume 0.7 times the preset's 0.6. The next change applies to the voice that is already
  // sounding: 0.5 times 0.6.
  EXPECT_FLOAT_EQ(NewestVoice().Gain(), 0.7f * 0.6f);
  manager->SetMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(NewestVoice().Gain(), 0.5f * 0.6f);

  manager->SetFeedbackPresets({});
  PlayFeedback(Ball_HitMonster, 2);
  // The one voice is the earlier wall hit; the second event has added nothing.
  EXPECT_THAT(Voices(), SizeIs(1));
  EXPECT_EQ(Vibrations(), 0);
}

TEST_F(FeedbackTest, IntensityDecidesTheVibrationAndTheScreenShake) {
  struct Case {
    GameFeedbackType type;
    int vibrations;
    bool shakes;
  };
  // The presets give the wall hit 0.1, too weak to vibrate, the monster hit 0.2, enough for that,
  // and the death 0.5, which also shakes the screen. Game_Pause has no vibration preset and
  // vibrates by the fallback. The death comes last, since its shake would still be running in a
  // following case.
  for (const auto [type, vibrations, shakes] : {Case{Ball_HitWall, 0, false},
                                                {Ball_HitMonster, 1, false},
                                                {Game_Pause, 1, false},
                                                {Monster_Death, 1, true}}) {
    const auto before = Vibrations();
    PlayFeedback(type);
    EXPECT_EQ(Vibrations() - before, vibrations) << EnumName(type);
    EXPECT_EQ(manager->IsScreenVibrating(), shakes) << EnumName(type);
  }
  // The shake lasts the preset's 0.3 s: still on after 0.25 s, over after 0.35 s.
  world.RunFor(0.25f);
  EXPECT_TRUE(manager->IsScreenVibrating());
  world.RunFor(0.1f);
  EXPECT_FALSE(manager->IsScreenVibrating());
}

TEST_F(FeedbackTest, OverlappingPlaysKeepTheirOwnPitchAndTheSourceComesToRestInGameTime) {
  AudioSource& source = *manager->defaultAudioSource;
  // This is the pitch at rest, and each play multiplies it: 0.5 times 1.5 gives 0.75, and 0.5
  // times 2 gives 1. The first voice keeps its 0.75 when the second begins.
  source.pitch = 0.5f;
  PlayFeedback(Ball_HitMonster, 1.5f);
  world.RunFor(0.5f);
  PlayFeedback(Ball_HitMonster, 2);
  EXPECT_EQ(At(Voices(), 0).Pitch(), 0.75f);
  EXPECT_EQ(At(Voices(), 1).Pitch(), 1);

  world.RunFor(0.7f);
  PlayFeedback(Ball_HitMonster, 3);
  // Again 0.5 times 3. Had the factor been applied to the pitch left by the previous play, the
  // result would be 3.
  EXPECT_EQ(NewestVoice().Pitch(), 1.5f);

  Time::SetScale(0);
  // Two seconds of standing time do not bring the source to rest, while 1.1 s of running time do.
  world.RunFor(2);
  EXPECT_EQ(source.pitch, 1.5f);
  Time::SetScale(1);
  world.RunFor(1.1f);
  EXPECT_EQ(source.pitch, 0.5f);

  PlayFeedback(Ball_HitMonster, 3);
  // Switching the object off restores the pitch at once, without waiting for the time to run out.
  manager->Owner().SetActive(false);
  EXPECT_EQ(source.pitch, 0.5f);
}

TEST_F(FeedbackTest, StopsOneMappedEventOrEverything) {
  PlayFeedback(Ball_Penetrate);
  PlayFeedback(Ball_HitWall);
  // The wall hit has no mapped player to stop, so its preset sound goes on; only StopAllFeedbacks
  // ends that.
  manager->StopFeedback(Ball_HitWall);
  manager->StopFeedback(Ball_Penetrate);
  EXPECT_THAT(Audible(), ElementsAre("Preset"));

  PlayFeedback(Ball_Penetrate);
  manager->StopAllFeedbacks();
  EXPECT_THAT(Audible(), IsEmpty());
}

TEST(Feedback, EachBallHasItsOwnShotAndAnUnknownOneThePlainShot) {
  // The loop runs one step past both ends, so -1 and the count itself stand for unknown balls.
  for (int value = -1; value <= kBulletTypeCount; ++value) {
    const BulletType ball{value};
    const bool known = value >= 0 && value < kBulletTypeCount;
    EXPECT_EQ(EnumName(FeedbackManager::GetBallShootFeedbackType(ball)),
              "BallShoot_" + (known ? EnumName(ball) : "Normal"));
  }
}

TEST_F(FeedbackTest, TheFirstPresetOfATypeAnswersEvenWithoutAClip) {
  // The reference holds only until the list next grows, so it is filled in straight away.
  SkillAudioPreset& later = presets->skillAudioPresets.emplace_back();
  later.feedbackType = UI_SkillMix;
  later.audioClip = presetClip;
  // The search ends at the entry among the UI presets, which has no clip, and does not go on to
  // the later one that has.
  EXPECT_FALSE(presets->GetAudioClip(UI_SkillMix));
  EXPECT_EQ(presets->GetVolume(UI_SkillMix), 0.5f);
  EXPECT_EQ(presets->GetVolume(Monster_Death), 0.5f);
  EXPECT_EQ(presets->GetVibrationSettings(UI_SkillMix), (VibrationSettings{0.3f, 0.2f}));
}

TEST_F(FeedbackTest, TheDesignersCommandReplacesEveryList) {
  // The fixture has already created the defaults once, so unchanged sizes show that the lists are
  // replaced and not extended. The clip given to the wall hit is gone for the same reason.
  At(DescriptionOf<FeedbackPresets>().commands, 0).call(presets.Get(), nullptr);
  EXPECT_THAT(presets->ballShootAudioPresets, SizeIs(16));
  EXPECT_THAT(presets->collisionAudioPresets, SizeIs(4));
  EXPECT_THAT(presets->uiAudioPresets, SizeIs(9));
  EXPECT_THAT(presets->skillAudioPresets, SizeIs(4));
  EXPECT_THAT(presets->vibrationPresets, SizeIs(7));
  EXPECT_FALSE(presets->GetAudioClip(Ball_HitWall));
  EXPECT_EQ(presets->GetVolume(BallShoot_Heal), 0.8f);
  EXPECT_EQ(presets->GetVibrationSettings(Skill_Explosion), (VibrationSettings{0.6f, 0.4f}));
  EXPECT_EQ(At(presets->ballShootAudioPresets, 1).description, "火球发射 - 火焰燃烧声");
  EXPECT_EQ(At(presets->ballShootAudioPresets, 2).description, "球发射音效");

  // One preset of each group, and the fallback wording of each.
  struct Sound {
    const AudioPreset& preset;
    GameFeedbackType type;
    float volume;
    std::string_view description;
  };
  for (const auto& [preset, type, volume, description] :
       {Sound{At(presets->collisionAudioPresets, 0), Ball_HitWall, 0.6f, "球撞墙 - 弹性反弹声"},
        {At(presets->uiAudioPresets, 1), UI_SkillSelect, 0.5f, "技能选择 - 确认音"},
        {At(presets->uiAudioPresets, 8), UI_PanelClose, 0.5f, "UI音效"},
        {At(presets->skillAudioPresets, 2), Skill_LaserBeam, 0.7f, "激光技能 - 激光声"},
        {At(presets->skillAudioPresets, 3), Skill_Split, 0.7f, "技能音效"}}) {
    EXPECT_EQ(preset.feedbackType, type);
    EXPECT_EQ(preset.volume, volume) << EnumName(type);
    EXPECT_EQ(preset.description, description) << EnumName(type);
  }

  struct Vibration {
    GameFeedbackType type;
    VibrationSettings settings;
    std::string_view description;
  };
  const Vibration kVibrations[] = {{BallShoot_Normal, {0.1f, 0.1f}, "振动反馈"},
                                   {Ball_HitWall, {0.1f, 0.1f}, "振动反馈"},
                                   {Ball_HitMonster, {0.2f, 0.15f}, "振动反馈"},
                                   {Monster_Death, {0.5f, 0.3f}, "敌人死亡 - 强烈振动"},
                                   {Monster_Critical, {0.4f, 0.25f}, "振动反馈"},
                                   {Skill_Explosion, {0.6f, 0.4f}, "爆炸技能 - 强烈振动"},
                                   {UI_MixSuccess, {0.3f, 0.2f}, "合成成功 - 中等振动"}};
  // An ASSERT and not an EXPECT: with different sizes the loop below could read past the end of
  // the expected table.
  ASSERT_EQ(presets->vibrationPresets.size(), std::size(kVibrations));
  for (int i = 0; i < Count(presets->vibrationPresets); ++i) {
    const VibrationPreset& preset = presets->vibrationPresets[i];
    EXPECT_EQ(preset.feedbackType, kVibrations[i].type);
    // The cast compares the shared vibration settings alone; type and description are checked
    // separately.
    EXPECT_EQ(static_cast<const VibrationSettings&>(preset), kVibrations[i].settings)
        << EnumName(preset.feedbackType);
    EXPECT_EQ(preset.description, kVibrations[i].description) << EnumName(preset.feedbackType);
  }
}

}  // namespace
}  // namespace Quarrow
