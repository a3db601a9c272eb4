/*
 * Answers what an event sounds and feels like by searching short lists for the first entry of its
 * type. FeedbackManager asks for the clip, the volume and the vibration separately, and each
 * question has its own answer when no entry matches: an empty clip, a fixed volume or the default
 * vibration. CreateDefaultPresets goes the other way and rewrites the lists from the descriptions
 * and the vibration table in here, leaving the clips to be assigned.
 */
#include "game/sound/feedback_presets.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace Quarrow {
namespace {

using enum GameFeedbackType;

constexpr float kVolumeWithoutPreset = 0.5f;

// The pointer leads into the list itself, so it must not outlive the list or a change to it. Null
// means that no entry has the type.
template <class List>
const typename List::value_type* FindFor(const List& list, GameFeedbackType type) {
  const auto found = std::ranges::find(list, type, &List::value_type::feedbackType);
  return found == list.end() ? nullptr : &*found;
}

struct Wording {
  GameFeedbackType feedbackType;
  std::string_view text;
};

std::string Word(GameFeedbackType type, std::initializer_list<Wording> wordings,
                 std::string_view otherwise) {
  const Wording* wording = FindFor(wordings, type);
  // The text is copied here because the wording list lives only as long as the caller's
  // expression.
  return std::string(wording ? wording->text : otherwise);
}

std::string GetBallTypeDescription(GameFeedbackType type) {
  return Word(type,
              {{BallShoot_Normal, "普通球发射 - 清脆的弹射声"},
               {BallShoot_Fire, "火球发射 - 火焰燃烧声"},
               {BallShoot_Ice, "冰球发射 - 冰霜凝结声"},
               {BallShoot_Electric, "电球发射 - 电流激活声"},
               {BallShoot_Poison, "毒球发射 - 毒液释放声"},
               {BallShoot_Laser, "激光球发射 - 能量充能声"}},
              "球发射音效");
}

std::string GetCollisionTypeDescription(GameFeedbackType type) {
  return Word(type,
              {{Ball_HitWall, "球撞墙 - 弹性反弹声"},
               {Ball_HitMonster, "球撞敌人 - 撞击声"},
               {Ball_Penetrate, "穿透效果 - 穿透声"},
               {Ball_BackToPlayer, "球回收 - 回收声"}},
              "碰撞音效");
}

std::string GetUITypeDescription(GameFeedbackType type) {
  return Word(type,
              {{UI_SkillHover, "技能悬停 - 轻微提示音"},
               {UI_SkillSelect, "技能选择 - 确认音"},
               {UI_MixSuccess, "合成成功 - 成功音效"}},
              "UI音效");
}

std::string GetSkillTypeDescription(GameFeedbackType type) {
  return Word(type,
              {{Skill_Explosion, "爆炸技能 - 爆炸声"},
               {Skill_ElectricChain, "电链技能 - 电流声"},
               {Skill_LaserBeam, "激光技能 - 激光声"}},
              "技能音效");
}

std::string GetVibrationTypeDescription(GameFeedbackType type) {
  return Word(type,
              {{Monster_Death, "敌人死亡 - 强烈振动"},
               {Skill_Explosion, "爆炸技能 - 强烈振动"},
               {UI_MixSuccess, "合成成功 - 中等振动"}},
              "振动反馈");
}

VibrationSettings DefaultVibration(GameFeedbackType type) {
  struct Row {
    GameFeedbackType feedbackType;
    VibrationSettings settings;
  };
  // This equals the manager's device threshold, which must be exceeded, so presets made with it
  // are not felt.
  constexpr VibrationSettings kFaint{0.1f, 0.1f};
  static constexpr std::array<Row, 5> kRows{{{Ball_HitMonster, {0.2f, 0.15f}},
                                             {Monster_Death, {0.5f, 0.3f}},
                                             {Monster_Critical, {0.4f, 0.25f}},
                                             {Skill_Explosion, {0.6f, 0.4f}},
                                             {UI_MixSuccess, {0.3f, 0.2f}}}};
  const Row* row = FindFor(kRows, type);
  return row ? row->settings : kFaint;
}

float GetDefaultVibrationIntensity(GameFeedbackType type) {
  return DefaultVibration(type).intensity;
}
float GetDefaultVibrationDuration(GameFeedbackType type) { return DefaultVibration(type).duration; }

template <class Preset>
void Refill(std::vector<Preset>& presets, GameFeedbackType first, GameFeedbackType last,
            std::string (*describe)(GameFeedbackType)) {
  presets.clear();
  // Relies on the group's events standing next to one another in the enum, with both ends
  // included: BallShoot_Normal to BallShoot_Heal, 0 to 15, gives 16 presets. A new event placed
  // between the ends joins the group by itself.
  for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
    // Constructing the group's own type sets its volume, such as 0.8 for a shot.
    Preset& preset = presets.emplace_back();
    preset.feedbackType = static_cast<GameFeedbackType>(value);
    preset.description = describe(preset.feedbackType);
  }
}

}  // namespace

void AudioPreset::Describe(Schema<AudioPreset>& s) {
  s.Setting("feedbackType", &AudioPreset::feedbackType);
  s.Setting("audioClip", &AudioPreset::audioClip);
  s.Setting("volume", &AudioPreset::volume).Range(0, 1);
  s.Setting("pitch", &AudioPreset::pitch).Range(0.5f, 2);
  s.Setting("description", &AudioPreset::description);
}

void VibrationPreset::Describe(Schema<VibrationPreset>& s) {
  s.Setting("feedbackType", &VibrationPreset::feedbackType);
  s.Setting("intensity", &VibrationPreset::intensity).Range(0, 1);
  s.Setting("duration", &VibrationPreset::duration).Range(0, 2);
  s.Setting("description", &VibrationPreset::description);
}

void FeedbackPresets::Describe(Schema<FeedbackPresets>& s) {
  s.Setting("ballShootAudioPresets", &FeedbackPresets::ballShootAudioPresets);
  s.Setting("collisionAudioPresets", &FeedbackPresets::collisionAudioPresets);
  s.Setting("uiAudioPresets", &FeedbackPresets::uiAudioPresets);
  s.Setting("skillAudioPresets", &FeedbackPresets::skillAudioPresets);
  s.Setting("vibrationPresets", &FeedbackPresets::vibrationPresets);
  s.Command("CreateDefaultPresets", &FeedbackPresets::CreateDefaultPresets);
}

Asset<AudioClip> FeedbackPresets::GetAudioClip(GameFeedbackType feedbackType) const {
  const AudioPreset* preset = FindAudioPreset(feedbackType);
  // A preset without a clip gives the same empty asset as no preset, and the manager plays no
  // sound for either.
  return preset ? preset->audioClip : Asset<AudioClip>();
}

float FeedbackPresets::GetVolume(GameFeedbackType feedbackType) const {
  const AudioPreset* preset = FindAudioPreset(feedbackType);
  return preset ? preset->volume : kVolumeWithoutPreset;
}

VibrationSettings FeedbackPresets::GetVibrationSettings(GameFeedbackType feedbackType) const {
  const VibrationSettings* settings = FindFor(vibrationPresets, feedbackType);
  // A missing preset does not mean stillness: the default of 0.3 for 0.2 s is enough to vibrate
  // the device.
  return settings ? *settings : VibrationSettings();
}

void FeedbackPresets::CreateDefaultPresets() {
  // The old entries go, with whatever clips they held. Monster and Game events lie in none of
  // these ranges and so get no audio preset.
  Refill(ballShootAudioPresets, BallShoot_Normal, BallShoot_Heal, GetBallTypeDescription);
  Refill(collisionAudioPresets, Ball_HitWall, Ball_BackToPlayer, GetCollisionTypeDescription);
  Refill(uiAudioPresets, UI_SkillHover, UI_PanelClose, GetUITypeDescription);
  Refill(skillAudioPresets, Skill_Explosion, Skill_Split, GetSkillTypeDescription);

  vibrationPresets.clear();
  // BallShoot_Normal and Ball_HitWall have no row in the default table and get the faint 0.1.
  // Listing them still matters, since without a preset they would get 0.3 and vibrate the device.
  for (const GameFeedbackType type :
       {BallShoot_Normal, Ball_HitWall, Ball_HitMonster, Monster_Death, Monster_Critical,
        Skill_Explosion, UI_MixSuccess}) {
    // The nested braces fill the VibrationSettings base, which comes first; the rest follow the
    // order in which VibrationPreset declares its members.
    vibrationPresets.push_back(
        {{GetDefaultVibrationIntensity(type), GetDefaultVibrationDuration(type)},
         type,
         GetVibrationTypeDescription(type)});
  }
}

const AudioPreset* FeedbackPresets::FindAudioPreset(GameFeedbackType feedbackType) const {
  // The order of the lists settles duplicates: an entry among the shots hides one of the same type
  // among the skills, even when the first has no clip.
  if (const AudioPreset* preset = FindFor(ballShootAudioPresets, feedbackType)) return preset;
  if (const AudioPreset* preset = FindFor(collisionAudioPresets, feedbackType)) return preset;
  if (const AudioPreset* preset = FindFor(uiAudioPresets, feedbackType)) return preset;
  return FindFor(skillAudioPresets, feedbackType);
}

}  // namespace Quarrow
