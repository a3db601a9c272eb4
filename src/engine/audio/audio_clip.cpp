/*
 * Reads and writes 16-bit mono WAV data. `FromFile` checks a file's headers and notes where its
 * samples lie, without loading them; `ReadSamples` opens the file again and fetches them from
 * there, so the file must stay in place and unchanged while its clip is in use. `EncodeWav` builds
 * the same layout in memory, from the same records that the reader uses.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <fstream>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace Quarrow {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV records are copied as they lie.");

constexpr int kSampleBytes = sizeof(std::int16_t);
constexpr std::uint32_t kHighestSampleRate = 192'000;

using Tag = std::array<char, 4>;
constexpr Tag kRiff{'R', 'I', 'F', 'F'};
constexpr Tag kWave{'W', 'A', 'V', 'E'};
constexpr Tag kFormat{'f', 'm', 't', ' '};
constexpr Tag kData{'d', 'a', 't', 'a'};

struct ChunkHeader {
  Tag tag{};
  std::uint32_t size = 0;
};

// Copied to and from files byte for byte, so the order and widths of the fields are the file's
// layout: 16 bytes without padding.
struct SampleFormat {
  // A rate of 44,100 gives 88,200 bytes per second, 2 bytes per frame and 16 bits per sample.
  static SampleFormat Mono16(std::uint32_t rate) {
    return {1, 1, rate, rate * kSampleBytes, kSampleBytes, 8 * kSampleBytes};
  }
  bool operator==(const SampleFormat&) const = default;

  std::uint16_t encoding = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t bytesPerSecond = 0;
  std::uint16_t bytesPerFrame = 0;
  std::uint16_t bitsPerSample = 0;
};

[[noreturn]] void RaiseBroken(const std::string& file, std::string_view reason) {
  throw Error(Format("{0}: not a usable sound: {1}", file, reason));
}

// A short read raises an error, which is also how the chunk search in `FromFile` ends when a file
// has no data chunk.
void ReadBytes(std::istream& in, void* to, std::int64_t count, const std::string& file) {
  if (!in.read(static_cast<char*>(to), count)) RaiseBroken(file, "it cannot be read to its end");
}

template <class Record>
Record Read(std::istream& in, const std::string& file) {
  Record record{};
  ReadBytes(in, &record, sizeof record, file);
  return record;
}

template <class Record>
void Append(std::string& bytes, const Record& record) {
  bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (Read<ChunkHeader>(in, file).tag != kRiff || Read<Tag>(in, file) != kWave) {
    RaiseBroken(file, "it is no WAV file");
  }

  SampleFormat format;
  ChunkHeader chunk;
  while ((chunk = Read<ChunkHeader>(in, file)).tag != kData) {
    // Chunks are padded to an even size.
    const std::int64_t next = std::int64_t{in.tellg()} + chunk.size + chunk.size % 2;
    // The chunk may be longer than the record; the seek to `next`, worked out before this read,
    // skips the rest.
    if (chunk.tag == kFormat) format = Read<SampleFormat>(in, file);
    in.seekg(next);
  }
  // A file with no format chunk before its data still has the rate 0 here and is refused. The
  // upper limit keeps the products in `Mono16` from overflowing.
  if (format.sampleRate == 0 || format.sampleRate > kHighestSampleRate ||
      format != SampleFormat::Mono16(format.sampleRate)) {
    RaiseBroken(file, "its samples are not 16-bit mono");
  }

  auto clip = std::make_shared<AudioClip>();
  clip->mFile = file;
  clip->mSampleRate = static_cast<int>(format.sampleRate);
  clip->mSampleCount = chunk.size / kSampleBytes;
  clip->mSampleOffset = in.tellg();
  // An empty sound is refused, as is a data chunk that claims more bytes than the file holds. The
  // sample offset is taken before this seek moves the stream.
  if (clip->mSampleCount == 0 ||
      in.seekg(0, std::ios::end).tellg() < clip->mSampleOffset + chunk.size) {
    RaiseBroken(file, "samples are missing");
  }
  return clip;
}

// In seconds. `FromFile` lets no rate of 0 through.
float AudioClip::Length() const {
  return static_cast<float>(mSampleCount) / static_cast<float>(mSampleRate);
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
  std::vector<std::int16_t> samples(mSampleCount);
  std::ifstream in(mFile, std::ios::binary);
  ReadBytes(in.seekg(mSampleOffset), samples.data(), mSampleCount * kSampleBytes, mFile);
  return samples;
}

std::string EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  // The RIFF size leaves out its own 8-byte header: 4 + 16 + 16 = 36 bytes come before the
  // samples. Three samples add 6, so the header says 42 and the whole string is 50 bytes long.
  constexpr std::uint32_t kPreamble = sizeof(Tag) + 2 * sizeof(ChunkHeader) + sizeof(SampleFormat);
  const auto size = static_cast<std::uint32_t>(samples.size() * kSampleBytes);
  std::string bytes;
  Append(bytes, ChunkHeader{kRiff, kPreamble + size});
  Append(bytes, kWave);
  Append(bytes, ChunkHeader{kFormat, sizeof(SampleFormat)});
  Append(bytes, SampleFormat::Mono16(sampleRate));
  Append(bytes, ChunkHeader{kData, size});
  return bytes.append(reinterpret_cast<const char*>(samples.data()), size);
}

}  // namespace Quarrow
