/*
 * Plays sounds by choosing an agent from a pool, giving it a clip and starting it. The pools are
 * made on the first frame: one for music, one for hits on monsters and one for everything else;
 * until then a play finds no agent. PlayBGM remembers its agent so that the next music can stop
 * it, while the other plays go through PlayOn. Each play through PlayOn lowers a volume factor
 * kept by clip index, which OnUpdate restores after a quiet spell.
 */
#include "game/sound/audio_mgr.h"

#include <algorithm>
#include <array>

#include "engine/core/attempt.h"
#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "game/services/ab_resource_mgr.h"

namespace Quarrow {
namespace {

constexpr int kOpeningMusicPriority = 2;

struct TypeWords {
  std::string_view english, chinese;
  EAudioType type;
};

// In the order of testing: a name with "BGM2" in it has "BGM" in it too.
constexpr std::array<TypeWords, 5> kTypeWords{
    {{"BGM2", "背景音乐2", EAudioType::BGM2},
     {"BGM", "背景音乐", EAudioType::BGM},
     {"Attack", "攻击", EAudioType::Attack},
     {"HeroUpgrade", "英雄升级", EAudioType::HeroUpgrade},
     {"TalentUnlock", "天赋解锁", EAudioType::TalentUnlock}}};

// Each is an object that lives as long as the manager.
constexpr int kMostAgents = 200;

// A paused loop comes round again once it resumes, so it still counts.
bool IsInUse(const SoundAgent& agent) { return agent.IsPlaying() || agent.IsLooping(); }

}  // namespace

void AudioMgr::Describe(Schema<AudioMgr>& s) {
  s.Include<Singleton_Mono>();
  s.Setting("allAudioClips", &AudioMgr::allAudioClips).Tooltip("按音频类型排列；可以有空项");
  s.Setting("maxAmount", &AudioMgr::maxAmount).Tooltip("音效代理的数量").Limits(0, kMostAgents);
  s.Setting("mSoundAgentPrefab", &AudioMgr::mSoundAgentPrefab).Required();
  s.Setting("minVolume", &AudioMgr::minVolume);
  s.Setting("volumeDecayPerSound", &AudioMgr::volumeDecayPerSound);
  s.Setting("volumeRecoveryTime", &AudioMgr::volumeRecoveryTime);
  // Overload picks, by parameter types, which of the methods with this name is meant.
  s.Operation("PlayBGM", Overload<int>(&AudioMgr::PlayBGM));
  s.Operation("PlayBGM", Overload<EAudioType, int>(&AudioMgr::PlayBGM));
  s.Operation("StopBGM", &AudioMgr::StopBGM);
  s.Operation("PlayAudio", Overload<EAudioType, int>(&AudioMgr::PlayAudio));
  s.Operation("PlayAudio", Overload<const std::string&, int, bool>(&AudioMgr::PlayAudio));
  s.Operation("PlayUIAudio", &AudioMgr::PlayUIAudio);
  s.Operation("PlayLoopAudio", &AudioMgr::PlayLoopAudio);
  s.Operation("PauseSound", &AudioMgr::PauseSound);
  s.Operation("ResumeSound", &AudioMgr::ResumeSound);
  s.Operation("SetMusicVolume", &AudioMgr::SetMusicVolume);
  s.Operation("SetSoundVolume", &AudioMgr::SetSoundVolume);
}

void AudioMgr::OnFirstFrame() {
  mSoundAgents = MakePool(maxAmount, false);
  mSoundAgents2 = MakePool(kMusicAgentAmount, true);
  // Must follow the making of the music pool, from which it takes its agent.
  PlayBGM(kOpeningMusicPriority);
  mBeAttackedSoundAgents = MakePool(mBeAttackedSoundAgentAmount, false);
  for (int index = 0; index < Count(allAudioClips); ++index) {
    audioTypeVolumes[index] = 1;
    lastPlayTime[index] = 0;
  }
}

void AudioMgr::OnUpdate() {
  const float now = Time::Now();
  for (auto& [index, factor] : audioTypeVolumes) {
    // The factor returns in one step, not gradually: with the default 0.5 seconds, a clip last
    // played at 10.0 stays quieter until 10.5 and is then back at 1.
    if (factor != 1 && now - lastPlayTime[index] >= volumeRecoveryTime) factor = 1;
  }
}

// The first entry of the list found anywhere in the name decides: "AttackBGM2" answers BGM2,
// because that is tested before Attack. Without a match the answer is empty.
std::optional<EAudioType> AudioMgr::TryGetAudioTypeFromName(std::string_view audioName) {
  for (const auto& [english, chinese, type] : kTypeWords) {
    if (Contains(audioName, english) || Contains(audioName, chinese)) return type;
  }
  return {};
}

void AudioMgr::PlayBGM(EAudioType bgmType, int rPriority) {
  AttemptWithTrace("播放背景音乐出错: ", [&] {
    // The logging call has no value, so returning it logs and leaves the lambda in one statement.
    if (!IsMusicType(bgmType)) return Log::Error("尝试播放非音乐类型: {0}", bgmType);
    if (!mSoundAgents2) return Log::Error("音乐代理组(mSoundAgents2)尚未初始化，无法播放BGM");

    // Comes before the choice of an agent and the checks of the clip, so any return below leaves
    // the earlier music stopped.
    StopBGM();
    const Ref<SoundAgent> agent = ChooseAgent(mSoundAgents2, rPriority);
    if (!agent) return;

    const int index = static_cast<int>(bgmType);
    if (allAudioClips.empty()) return Log::Error("音频数组(allAudioClips)尚未初始化，无法播放BGM");
    if (!CheckClipIndex(index)) return;
    const Asset<AudioClip>& clip = At(allAudioClips, index);
    if (!clip) return Log::Error("音频索引 {0} 对应的音频文件为空", index);

    agent->SetSoundAsset(clip);
    agent->PlayLoop(1);
    // Set only here, so StopBGM reaches music started by PlayBGM, and not music types played
    // through PlayAudio or PlayLoopAudio.
    currentBGMAgent = agent;
  });
}

void AudioMgr::StopBGM() {
  // A paused loop counts as in use and is stopped too. The field is emptied before the agent is
  // told to stop.
  if (currentBGMAgent && IsInUse(*currentBGMAgent)) std::exchange(currentBGMAgent, {})->StopSound();
}

void AudioMgr::PlayAudio(EAudioType rAudioType, int rPriority) {
  // Hits compete only among themselves for their 10 agents, so a burst of them cannot take agents
  // from other effects.
  const bool isHit = rAudioType == EAudioType::MonsterBeAttacked;
  PlayOn(isHit ? mBeAttackedSoundAgents : GeneralPool(rAudioType), rAudioType, rPriority,
         &SoundAgent::Play);
}

void AudioMgr::PlayAudio(const std::string& rAudioName, int rPriority, bool /*isMusicClip*/) {
  if (const auto type = TryGetAudioTypeFromName(rAudioName)) return PlayAudio(*type, rPriority);
  Attempt(Format("播放音频时出错（字符串名称）: {0}, 错误: ", rAudioName),
          [&] { ABResourceMgr::Instance()->LoadAudio(rAudioName); });
}

void AudioMgr::PlayUIAudio(EAudioType rAudioType, int rPriority) {
  PlayOn(GeneralPool(rAudioType), rAudioType, rPriority, &SoundAgent::Play);
}

// The agent still belongs to the pool: a later play may take it over for another clip while the
// caller holds it. The answer is empty when the play was dropped.
Ref<SoundAgent> AudioMgr::PlayLoopAudio(EAudioType rAudioType, int rPriority) {
  return PlayOn(GeneralPool(rAudioType), rAudioType, rPriority, &SoundAgent::PlayLoop);
}

void AudioMgr::PauseSound() {
  if (!mSoundAgents) return;
  for (const Ref<SoundAgent>& agent : *mSoundAgents) agent->Mute();
}

void AudioMgr::ResumeSound() {
  if (!mSoundAgents) return;
  for (const Ref<SoundAgent>& agent : *mSoundAgents) agent->ResumeVolume();
}

void AudioMgr::SetMusicVolume(float /*volume*/) {
  AttemptWithTrace("设置音乐音量出错: ", [this] {
    RefreshVolumes(mSoundAgents2, true, "mSoundAgents2为null，无法应用音乐音量设置");
  });
}

void AudioMgr::SetSoundVolume(float /*volume*/) {
  AttemptWithTrace("设置音效音量出错: ", [this] {
    RefreshVolumes(mSoundAgents, false, "mSoundAgents为null，无法应用音效音量设置");
    RefreshVolumes(mBeAttackedSoundAgents, false,
                   "mBeAttackedSoundAgents为null，无法应用音效音量设置");
  });
}

// With the default settings, plays in quick succession answer 0.8, 0.6, 0.4 and then 0.3, where
// minVolume holds it. Even the first play is lowered, since the step is taken before the answer.
float AudioMgr::GetAdjustedVolume(int audioIndex) {
  float& factor = audioTypeVolumes.try_emplace(audioIndex, 1.f).first->second;
  factor = std::max(minVolume, factor - volumeDecayPerSound);
  lastPlayTime[audioIndex] = Time::Now();
  return factor;
}

// Takes the first agent that is not playing, or else the one of lowest priority strictly below the
// one asked for. If all are busy at 1, 0 and 0, a request at 2 gets the second agent; a request at
// 0 gets none.
Ref<SoundAgent> AudioMgr::ChooseAgent(const Pool& pool, int priority) {
  if (!pool) return {};
  Ref<SoundAgent> weakest;
  for (const Ref<SoundAgent>& agent : *pool) {
    if (!agent->IsPlaying()) return agent;
    if (agent->Priority() < (weakest ? weakest->Priority() : priority)) weakest = agent;
  }
  return weakest;
}

void AudioMgr::RefreshVolumes(const Pool& pool, bool isMusic, std::string_view warningWhenMissing) {
  if (!pool) return Log::Warning(warningWhenMissing);
  for (const Ref<SoundAgent>& agent : *pool) {
    if (!agent) continue;
    // Set on idle agents as well, while only those in use, paused loops included, have their
    // volume updated here.
    agent->SetAsMusicSource(isMusic);
    if (IsInUse(*agent)) agent->UpdateVolume();
  }
}

// An amount of 0 makes a pool that exists but is empty, so its plays are dropped and
// RefreshVolumes gives no warning.
AudioMgr::Pool AudioMgr::MakePool(int amount, bool isMusic) {
  std::vector<Ref<SoundAgent>> agents;
  while (Count(agents) < amount) {
    agents.push_back(Instantiate(mSoundAgentPrefab, Owner()));
    agents.back()->SetAsMusicSource(isMusic);
  }
  return agents;
}

const AudioMgr::Pool& AudioMgr::GeneralPool(EAudioType type) const {
  return IsMusicType(type) ? mSoundAgents2 : mSoundAgents;
}

// The clip list must reach the highest type in use: BGM2 is 13, so it needs at least 14 entries.
bool AudioMgr::CheckClipIndex(int audioIndex) const {
  if (HasIndex(allAudioClips, audioIndex)) return true;
  Log::Error("音频索引超出范围: {0}, 数组长度: {1}", audioIndex, Count(allAudioClips));
  return false;
}

// The shared path of all plays but PlayBGM; `play` selects between a single run and a loop.
Ref<SoundAgent> AudioMgr::PlayOn(const Pool& pool, EAudioType type, int priority,
                                 void (SoundAgent::*play)(float)) {
  const int index = static_cast<int>(type);
  const Ref<SoundAgent> agent = ChooseAgent(pool, priority);
  if (!agent || !CheckClipIndex(index)) return {};

  // Counted only once an agent and a valid index are certain, so a dropped play does not make the
  // next one quieter.
  const float volume = GetAdjustedVolume(index);
  agent->SetAsMusicSource(IsMusicType(type));
  agent->SetSoundAsset(At(allAudioClips, index));
  (*agent.*play)(volume);
  return agent;
}

}  // namespace Quarrow
