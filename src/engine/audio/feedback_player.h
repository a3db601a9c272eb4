// A designer's answer to an event: a player sets off the feedbacks on its object and below it, in
// order.
//
//   FeedbackPlayer:
//   AudioSourceFeedback: {source: .., clip: Sounds/Pop}
//   VibrationFeedback:
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace Quarrow {

class Feedback : public Component {
 public:
  virtual void Play() = 0;
  virtual void Stop() {}

  // Sets the float setting of that name, and tells whether there is a setting of that name at all.
  bool SetProperty(std::string_view name, float value);
};

class FeedbackPlayer final : public Component {
 public:
  static void Describe(Schema<FeedbackPlayer>& s);

  // Gathered when the player is created.
  const std::vector<Ref<Feedback>>& Feedbacks() const { return mFeedbacks; }

  void Play();  // Those that are enabled.
  void Stop();

  void OnCreate() override { mFeedbacks = Owner().GetAllInChildren<Feedback>(Inactive::Include); }

 private:
  std::vector<Ref<Feedback>> mFeedbacks;
};

// A one-shot at a pitch drawn from a range, so that repeats do not sound mechanical.
class AudioSourceFeedback : public Feedback {
 public:
  static void Describe(Schema<AudioSourceFeedback>& s);

  void Play() override;
  void Stop() override;

  Ref<AudioSource> source;
  Asset<AudioClip> clip;
  float volume = 1;
  float minPitch = 1;
  float maxPitch = 1;

 private:
  Generator mGenerator;
};

class VibrationFeedback final : public Feedback {
 public:
  void Play() override;
};

}  // namespace Quarrow
