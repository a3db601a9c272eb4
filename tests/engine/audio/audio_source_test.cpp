/*
 * Plays generated tones through audio sources in a test world and checks what sounds, for how
 * long, and which files are refused. A tone is written into the world's content first, since the
 * text that spawns a source names its clip. The tests then move time on by steps and look at the
 * source itself or at the mixer's voices. Nothing advances between two steps, so several calls in
 * a row fall into the same frame.
 */
#include <gmock/gmock.h>

#include "engine/scene/game_time.h"
#include "support/tones.h"

namespace Quarrow {
namespace {

using namespace testing;

TEST(AudioSource, PlaysByTheHostsClockAtItsPitchWhateverTheTimeScale) {
  TestWorld world;
  WriteTone(world, "Tone", 1);
  Time::SetScale(0);
  const auto source = world.Spawn("AudioSource: {clip: Tone, pitch: 2}")->Get<AudioSource>();
  world.RunFor(0.4f);
  EXPECT_TRUE(source->IsPlaying());
  // One second of sound at pitch 2 lasts 0.5 seconds, and 0.4 of them have passed, although the
  // time scale is 0.
  EXPECT_NEAR(source->ClipTimeLeft(), 0.1f, 0.02f);

  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  world.RunFor(2);
  // The two seconds spent paused took nothing off the clip.
  EXPECT_NEAR(source->ClipTimeLeft(), 0.1f, 0.02f);
  source->Resume();
  world.RunFor(0.05f);
  EXPECT_TRUE(source->IsPlaying());
  // Of the 0.1 seconds left, 0.05 were played after resuming, so this runs past the end.
  world.RunFor(0.1f);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->ClipTimeLeft(), 0);
}

TEST(AudioSource, LoopsUntilItsObjectGoes) {
  TestWorld world;
  WriteTone(world, "Tone", 0.1f);
  const auto object = world.Spawn("AudioSource: {clip: Tone, loop: true}");
  // Ten times the length of the clip, so without the loop it would be long silent.
  world.RunFor(1);
  EXPECT_THAT(Audible(), ElementsAre("Tone"));
  object->Destroy();
  world.Step();
  EXPECT_THAT(Voices(), IsEmpty());
}

TEST(AudioSource, AFloodOfOneShotsIsBoundedAndSparesTheSourcesOwnClip) {
  TestWorld world;
  WriteTone(world, "Music", 2);
  const auto source = world.Spawn("AudioSource: {clip: Music}")->Get<AudioSource>();
  const auto hit = WriteTone(world, "Hit", 1);

  for (int i = 0; i < 10; ++i) source->PlayOneShot(hit);
  // Ten requests within one frame are heard as a single Hit.
  EXPECT_THAT(Audible(), ElementsAre("Music", "Hit"));

  for (int i = 0; i < 10; ++i) {
    world.Step();
    source->PlayOneShot(hit);
  }
  // With a step between them the shots do pile up, but only to the limit for one clip. The 1 is
  // the source's own music.
  EXPECT_THAT(Voices(), SizeIs(1 + Mixer::kMostOneShotsOfAClip));

  // Each clip is a different one, so the limit for one clip does not apply and the limit for all
  // one-shots does. The newest shot still gets in, and the music is not what makes way.
  for (int i = 0; i < 40; ++i) source->PlayOneShot(WriteTone(world, Format("Hit{0}", i), 0.1f));
  ASSERT_THAT(Voices(), SizeIs(1 + Mixer::kMostOneShots));
  EXPECT_EQ(Audible().front(), "Music");
  EXPECT_EQ(Audible().back(), "Hit39");
}

TEST(AudioClip, AMissingOrBrokenOneIsAnErrorNamingTheFile) {
  TestWorld world;
  const std::string good = EncodeWav(std::vector<std::int16_t>(100), 8000);
  std::string stereo = good;
  // Byte 22 of a WAV header is the low byte of the number of channels.
  stereo[22] = 2;
  // The cut file keeps 100 bytes, fewer than the 200 that its hundred samples take. The hollow one
  // is well formed but holds no samples.
  const std::pair<std::string, std::string> kFiles[] = {{"Blank", ""},
                                                        {"Text", "This is no sound at all."},
                                                        {"Cut", good.substr(0, 100)},
                                                        {"Hollow", EncodeWav({}, 8000)},
                                                        {"Stereo", stereo}};
  for (const auto& [name, bytes] : kFiles) {
    world.WriteContent(name + ".wav", bytes);
    EXPECT_THAT([&] { Resources::Load<AudioClip>(name); },
                ThrowsMessage<Error>(HasSubstr(name + ".wav")));
  }
  EXPECT_THAT([&] { world.Spawn("AudioSource: {clip: Sounds/Absent}"); },
              ThrowsMessage<Error>(HasSubstr("Sounds/Absent")));
}

}  // namespace
}  // namespace Quarrow
