// An open OpenAL device, whose context is the current one for as long as it lives.
#pragma once

#include <memory>
#include <vector>

namespace Quarrow {

class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 44'100;

  // Each answers none when there is no such device.
  static std::unique_ptr<AudioDevice> OpenSpeakers();
  static std::unique_ptr<AudioDevice> OpenLoopback();

  ~AudioDevice();

  // Of a loopback device, which stands still between calls: the next stretch of the mix, in mono.
  std::vector<float> Listen(float seconds);

 private:
  struct Handles;

  static std::unique_ptr<AudioDevice> Open(bool loopback);
  AudioDevice();

  std::unique_ptr<Handles> mHandles;
};

}  // namespace Quarrow
