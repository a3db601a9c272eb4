/*
 * Plays sounds through the AudioMgr and checks the voices that result. The fixture writes short
 * tones and spawns the manager with a clip list indexed by audio type; the agent pools come into
 * being at the first step, which each test triggers itself. Agents are children of the manager,
 * the effects pool from index 0 and the music pool from index 5. An agent takes its volume from
 * the stored preferences, so tests write there first and then call the manager.
 */
#include "game/sound/audio_mgr.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/scene/game_time.h"
#include "engine/storage/preferences.h"
#include "game/services/ab_resource_mgr.h"
#include "game/sound/sound_volume_controller.h"
#include "quiet_world.h"

namespace Quarrow {
namespace {

using namespace testing;
using enum EAudioType;

class AudioMgrTest : public Test {
 protected:
  AudioMgrTest() {
    // The three main tones last 3 s and Short 0.2 s; the timings in the tests rest on these
    // lengths. In the clip list, HeroUpgrade gets Short and TalentUnlock the empty element.
    for (const char* name : {"Music", "Attack", "Hit"}) WriteTone(world, name, 3);
    WriteTone(world, "Short", 0.2f);
    audio = world
                .Spawn(R"(AudioMgr:
                            mSoundAgentPrefab: {template: Prefabs/SoundAgent}
                            maxAmount: 5
                            allAudioClips: [Music, Attack, Short, ~, Hit])")
                ->Get<AudioMgr>();
  }

  void Begin(float musicVolume = 1) {
    // The volume must be stored before the first step, because the music starts in that step and
    // reads the store as it does.
    world.GetWorld().Prefs().SetFloat("MusicVolume", musicVolume);
    world.Step();
  }

  SoundAgent& Agent(int index) { return *audio->Owner().Child(index).Get<SoundAgent>(); }

  QuietWorld world;
  Ref<AudioMgr> audio;
};

TEST_F(AudioMgrTest, StartsTheMusicSilentlyWhileNoVolumeIsStored) {
  world.Step();
  EXPECT_EQ(audio->Owner().ChildCount(), 5 + 5 + 10);
  EXPECT_EQ(NewestVoice().clip->resourcePath, "Music");
  audio->SetMusicVolume(1);  // The agents heed only the store.
  EXPECT_THAT(Audible(), IsEmpty());
}

TEST_F(AudioMgrTest, QuickRepeatsGetQuieterAndThenRecover) {
  Begin();
  // With no SoundVolume stored, an effect starts from 0.9. The first play already has the factor
  // 0.8, and quick repeats lower it to 0.3, where it stays.
  for (const float factor : {0.8f, 0.6f, 0.4f, 0.3f, 0.3f}) {
    audio->PlayAudio(Attack, 0);
    EXPECT_FLOAT_EQ(NewestVoice().Gain(), 0.9f * factor);
    world.RunFor(0.4f);
  }
  // Each type keeps its own count, so one that has not been played still stands at 0.8.
  EXPECT_FLOAT_EQ(audio->GetAdjustedVolume(40), 0.8f);
  // With the 0.4 s from the loop this makes 0.55 s of quiet, enough for a fresh start, while 0.4 s
  // between plays was not.
  world.RunFor(0.15f);
  audio->PlayAudio(Attack, 1);
  EXPECT_FLOAT_EQ(NewestVoice().Gain(), 0.9f * 0.8f);

  // The quiet spell is counted in game time, which stands still behind the pause page.
  Time::SetScale(0);
  world.RunFor(1);
  audio->PlayAudio(Attack, 1);
  // A second of standing time counts as no quiet at all, so this is the second play in a row.
  EXPECT_FLOAT_EQ(NewestVoice().Gain(), 0.9f * 0.6f);
  Time::SetScale(1);
  world.RunFor(0.55f);
  audio->PlayAudio(Attack, 1);
  EXPECT_FLOAT_EQ(NewestVoice().Gain(), 0.9f * 0.8f);
}

TEST_F(AudioMgrTest, EachPlayTakesTheStoredVolumeOfItsKindAsItStarts) {
  Begin();
  world.GetWorld().Prefs().SetFloat("MusicVolume", 0.5f);
  world.GetWorld().Prefs().SetFloat("SoundVolume", 0.25f);
  struct Case {
    EAudioType type;
    float volume;
  };
  for (const auto [type, volume] : {Case{Attack, 0.25f}, {MonsterBeAttacked, 0.25f}, {BGM, 0.5f}}) {
    // Each type is played for the first time here, hence the same factor of 0.8. It applies to BGM
    // as well when that comes through PlayAudio.
    audio->PlayAudio(type, 3);
    EXPECT_FLOAT_EQ(NewestVoice().Gain(), volume * 0.8f) << EnumName(type);
  }
  // The music itself is never turned down for coming often.
  for (int i = 0; i < 2; ++i) {
    audio->PlayBGM(3);
    EXPECT_FLOAT_EQ(NewestVoice().Gain(), 0.5f);
  }

  // Music played either way follows the music switch, and only it.
  world.GetWorld().Prefs().SetFloat("MusicVolume", 0);
  audio->SetMusicVolume(0);
  EXPECT_THAT(Audible(), ElementsAre("Attack", "Hit"));
}

TEST_F(AudioMgrTest, AFullPoolGivesUpOnlyItsFirstLowestAgentBelowTheRequest) {
  Begin();
  // Five plays fill the effects pool with priority 0. A further request needs a strictly higher
  // priority, so 0 gets no agent and 1 takes the first.
  for (int i = 0; i < 5; ++i) audio->PlayAudio(Attack, 0);
  EXPECT_FALSE(audio->PlayLoopAudio(Attack, 0));
  EXPECT_EQ(audio->PlayLoopAudio(Attack, 1).Get(), &Agent(0));
  Agent(0).SetPriority(2);
  Agent(1).SetPriority(1);
  // The priorities are now 2, 1, 0, 0, 0. Agent 1 would also be below 3, but the lowest is given
  // up first, and agent 2 is the first of those.
  EXPECT_EQ(audio->PlayLoopAudio(Attack, 3).Get(), &Agent(2));

  // PlayUIAudio finds no room for this type in the full pool, while PlayAudio has separate agents
  // for hits.
  audio->PlayUIAudio(MonsterBeAttacked, 0);
  EXPECT_THAT(Audible(), Not(testing::Contains("Hit")));
  audio->PlayAudio(MonsterBeAttacked, 0);
  EXPECT_THAT(Audible(), testing::Contains("Hit"));
}

TEST_F(AudioMgrTest, TheMusicComesRoundOnceItHasBeenHeardToTheEnd) {
  Begin();
  const auto comesRoundWithin = [&](float seconds) {
    const auto before = NewestVoice().id;
    // There may be no voice at all between two rounds, so emptiness is checked before the newest
    // one is asked for.
    return world.RunUntil([&] { return !Voices().empty() && NewestVoice().id != before; }, seconds);
  };
  // The clip is heard in real time at every speed of the battle, behind the pause page too.
  for (const float scale : {1.f, 3.f, 0.f, 1.f}) {
    SCOPED_TRACE(scale);
    Time::SetScale(scale);
    // The 3 s clip must still be running after 2.95 s and have started anew by 3.02 s, at each
    // time scale.
    EXPECT_FALSE(comesRoundWithin(2.95f));
    EXPECT_TRUE(comesRoundWithin(0.07f));
  }

  // A paused agent keeps what is left of the clip for when it resumes.
  world.RunFor(1);
  Agent(5).Pause();
  EXPECT_FALSE(comesRoundWithin(5));
  Agent(5).Resume();
  EXPECT_FALSE(comesRoundWithin(1.95f));
  EXPECT_TRUE(comesRoundWithin(0.1f));
}

TEST_F(AudioMgrTest, PausedMusicCanBeTurnedDownAndStopped) {
  Begin();
  const auto whilePaused = [&](const std::function<void()>& act) {
    Agent(5).Pause();
    // Four seconds outlast the 3 s clip on both sides of the resume, so what is checked afterwards
    // is a new round, or the lack of one.
    world.RunFor(4);
    act();
    Agent(5).Resume();
    world.RunFor(4);
  };
  whilePaused([&] {
    world.GetWorld().Prefs().SetFloat("MusicVolume", 0.25f);
    audio->SetMusicVolume(0.25f);
  });
  EXPECT_EQ(NewestVoice().Gain(), 0.25f);

  whilePaused([&] { audio->StopBGM(); });
  EXPECT_THAT(Voices(), IsEmpty());
}

TEST_F(AudioMgrTest, AnAgentThatIsReusedForOnePlayStopsLooping) {
  // Music at volume 0 keeps it out of Audible, which then lists effects alone.
  Begin(0);
  for (int i = 0; i < 5; ++i) audio->PlayLoopAudio(Attack, 0);
  // Priority 1 takes agent 0 from its loop and plays the 0.2 s clip there.
  audio->PlayAudio(HeroUpgrade, 1);
  EXPECT_TRUE(world.RunUntil([&] { return !Agent(0).IsPlaying(); }, 0.3f));
  // Seven seconds cover more than two rounds of the old 3 s clip, so a leftover loop would show
  // itself.
  EXPECT_FALSE(world.RunUntil([&] { return Agent(0).IsPlaying(); }, 7));
  EXPECT_THAT(Audible(), ElementsAre("Attack", "Attack", "Attack", "Attack"));
}

TEST_F(AudioMgrTest, PauseSoundMutesOnlyTheEffectsPoolUntilItResumes) {
  Begin();
  audio->PlayAudio(Attack, 0);
  audio->PlayAudio(MonsterBeAttacked, 0);
  audio->PauseSound();
  EXPECT_THAT(Audible(), ElementsAre("Music", "Hit"));

  // Neither a new play nor a new volume lets an effect be heard through the pause.
  audio->PlayAudio(HeroUpgrade, 0);
  audio->PlayLoopAudio(Attack, 0);
  audio->SetSoundVolume(1);
  EXPECT_THAT(Audible(), ElementsAre("Music", "Hit"));

  world.GetWorld().Prefs().SetFloat("SoundVolume", 0.5f);
  audio->ResumeSound();
  // No time has passed since the plays, so even the 0.2 s clip is still there to be heard, and the
  // voices appear in the order they were started.
  EXPECT_THAT(Audible(), ElementsAre("Music", "Attack", "Hit", "Short", "Attack"));
  EXPECT_EQ(Agent(0).Owner().Get<AudioSource>()->volume, 0.5f);  // As now stored.
}

TEST_F(AudioMgrTest, NamesLeadToTypesAndAnUnknownOneIsLogged) {
  // Part of a name is enough, and precedence decides between several matches: BGM2_theme gives
  // BGM2 rather than BGM, and AttackBGM gives BGM rather than Attack. Case matters, so bgm finds
  // nothing.
  const std::pair<const char*, std::optional<EAudioType>> kCases[] = {
      {"BGM2_theme", BGM2},      {"背景音乐2", BGM2},
      {"MainBGM", BGM},          {"普通攻击", Attack},
      {"AttackBGM", BGM},        {"MonsterBeAttacked", Attack},
      {"英雄升级", HeroUpgrade}, {"TalentUnlock", TalentUnlock},
      {"bgm", std::nullopt}};
  for (const auto& [name, type] : kCases) {
    EXPECT_EQ(AudioMgr::TryGetAudioTypeFromName(name), type) << name;
  }

  Begin(0);
  world.Spawn("ABResourceMgr:");
  audio->PlayAudio("HeavyAttack", 0, true);
  // Moo matches no type, and the error raised on the way is caught and logged, not passed on to
  // the caller.
  audio->PlayAudio("Moo", 0, false);
  EXPECT_THAT(Audible(), ElementsAre("Attack"));
  EXPECT_THAT(world.TakeErrors(),
              ElementsAre(AllOf(StartsWith("播放音频时出错（字符串名称）: Moo, 错误: "),
                                HasSubstr("not implemented"))));
}

TEST_F(AudioMgrTest, WhatCannotBePlayedIsLoggedAndSkipped) {
  // These calls come before the first step, when no pool exists. Only the music play counts as an
  // error; the two volume calls just log.
  audio->PlayBGM(0);
  audio->SetMusicVolume(1);
  audio->SetSoundVolume(1);
  for (const char* pool :
       {"mSoundAgents2为null", "mSoundAgents为null", "mBeAttackedSoundAgents为null"}) {
    EXPECT_TRUE(world.Logged(pool));
  }

  Begin();
  audio->PlayBGM(Attack, 0);
  audio->PlayBGM(EAudioType{7}, 0);
  // BGM2 has index 13, beyond the five clips, and -1 below lies before the first.
  audio->PlayBGM(BGM2, 0);
  audio->PlayAudio(EAudioType{-1}, 0);
  audio->PlayLoopAudio(TalentUnlock, 0);  // An empty element is only silence here.
  audio->allAudioClips[0] = {};
  audio->PlayBGM(0);
  audio->allAudioClips.clear();
  audio->PlayBGM(0);
  // The music begun in Begin was playing on this agent and ends with it, which is why no voice is
  // left.
  Agent(5).Owner().Destroy();
  world.Step();
  audio->PlayBGM(0);

  EXPECT_THAT(Voices(), IsEmpty());
  EXPECT_THAT(
      world.TakeErrors(),
      ElementsAre("音乐代理组(mSoundAgents2)尚未初始化，无法播放BGM", "尝试播放非音乐类型: Attack",
                  "尝试播放非音乐类型: 7", "音频索引超出范围: 13, 数组长度: 5",
                  "音频索引超出范围: -1, 数组长度: 5", "音频索引 0 对应的音频文件为空",
                  "音频数组(allAudioClips)尚未初始化，无法播放BGM",
                  StartsWith("播放背景音乐出错: "), Not(IsEmpty())));
}

TEST_F(AudioMgrTest, AVolumeOutOfRangeIsStoredWithinItAndHeardWithoutAnError) {
  Begin();
  const auto controller = world.Spawn("SoundVolumeController:")->Get<SoundVolumeController>();
  struct Case {
    float given, stored;
  };
  // NaN needs its own case, because it compares false with both bounds and would slip through a
  // plain range check.
  for (const auto [given, stored] :
       {Case{1.5f, 1}, {-0.5f, 0}, {0.4f, 0.4f}, {std::numeric_limits<float>::quiet_NaN(), 0}}) {
    SCOPED_TRACE(given);
    controller->SetSoundVolume(given);
    controller->SetMusicVolume(given);
    // The manager is handed the raw value, after the controller has stored the corrected one; the
    // source must end up at the stored volume.
    audio->SetSoundVolume(given);
    audio->SetMusicVolume(given);
    EXPECT_EQ(world.GetWorld().Prefs().GetFloat("SoundVolume"), stored);
    EXPECT_EQ(world.GetWorld().Prefs().GetFloat("MusicVolume"), stored);
    EXPECT_EQ(Agent(5).Owner().Get<AudioSource>()->volume, stored);  // The music, playing.
    // A second of quiet brings the repeat factor back to 0.8 for each round.
    world.RunFor(1);
    audio->PlayAudio(Attack, 0);
    EXPECT_FLOAT_EQ(NewestVoice().Gain(), stored * 0.8f);
    EXPECT_THAT(world.TakeErrors(), IsEmpty());
  }
}

TEST(SoundVolumeController, HoldsItsSourcesAtTheStoredVolumesAndSavesAtOnce) {
  QuietWorld world;
  const auto agent = world.Spawn("template: Prefabs/SoundAgent")->Get<AudioSource>();
  const auto object =
      world.Spawn("{AudioSource: {volume: 0.2}, SoundVolumeController: {musicSources: [.]}}");
  const auto music = object->Get<AudioSource>();
  // No volume is stored yet, so the controller replaces the 0.2 from the template with 1.
  EXPECT_EQ(music->volume, 1);
  EXPECT_TRUE(world.Logged("已应用音量设置：音乐音量=1，音效音量=1"));

  object->Get<SoundVolumeController>()->SetMusicVolume(1.5f);
  object->Get<SoundVolumeController>()->SetSoundVolume(0.25f);
  EXPECT_EQ(music->volume, 1);
  EXPECT_EQ(agent->volume, 0.25f);
  // A second Preferences on the same folder sees what has reached the disk, not what the world
  // holds in memory.
  const Preferences saved(world.DataFolder());
  EXPECT_EQ(saved.GetFloat("MusicVolume"), 1);
  EXPECT_EQ(saved.GetFloat("SoundVolume"), 0.25f);

  // Both sources are moved by hand, so that their return shows ApplyVolumeSettings at work. The
  // agent is not listed as a music source and gets the sound volume.
  music->volume = agent->volume = 0;
  object->Get<SoundVolumeController>()->ApplyVolumeSettings();
  EXPECT_EQ(music->volume, 1);
  EXPECT_EQ(agent->volume, 0.25f);
  EXPECT_TRUE(world.Logged("已应用音量设置：音乐音量=1，音效音量=0.25"));
}

}  // namespace
}  // namespace Quarrow
