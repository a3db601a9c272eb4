// A sound in a WAV file of 16-bit mono samples. Loading one reads only its header, so a world that
// nobody listens to holds no samples.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"

namespace Quarrow {

class AudioClip final : public Resource {
 public:
  static constexpr std::array<std::string_view, 1> kExtensions{".wav"};

  // Raises an error that names the file when it is broken or of another format.
  static std::shared_ptr<AudioClip> FromFile(const std::string& file);

  int SampleRate() const { return mSampleRate; }
  float Length() const;  // In seconds, at pitch 1.

  // Reads the file anew on every call, and raises like FromFile.
  std::vector<std::int16_t> ReadSamples() const;

 private:
  std::string mFile;
  int mSampleRate = 1;
  std::int64_t mSampleCount = 0;
  std::int64_t mSampleOffset = 0;  // In bytes from the start of the file.
};

// The contents of a file that an AudioClip can read.
std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace Quarrow
