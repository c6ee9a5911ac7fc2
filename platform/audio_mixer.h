// Our own mixer behind the sound device: the voices in the device format (16-bit signed stereo at
// the device's rate) and the sum of the playing ones, saturated. It takes no lock itself: the device
// calls it under its lock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio.h"

namespace plat {

// One voice's sound in the device format: interleaved left and right samples.
struct MixSound {
  std::vector<std::int16_t> samples;
  std::size_t frames() const { return samples.size() / 2; }
};

// Converts PCM of the given format to 16-bit stereo at the device rate (linear interpolation when
// the rates differ). Mono is copied to both sides. false for a format other than 8- or 16-bit
// integer PCM with 1 or 2 channels at 1000..384000 Hz and a matching block size, for data without a
// whole frame, for a result beyond kMaxMixSamples, or when memory runs out. A partial last frame is
// dropped.
bool ConvertToDeviceFormat(const PcmFormat& format, const void* data, std::size_t size,
                           std::uint32_t deviceRate, MixSound* out);

// The largest converted sound, in samples: 256 MiB, about 25 minutes of stereo at 44.1 kHz.
constexpr std::size_t kMaxMixSamples = std::size_t{1} << 27;

class AudioMixer {
 public:
  explicit AudioMixer(std::uint32_t deviceRate) : rate_(deviceRate) {}

  std::uint32_t rate() const { return rate_; }

  // Puts a converted sound into the voice, stopped at its start; returns the sound it held, which
  // the caller frees outside the lock.
  std::unique_ptr<MixSound> Replace(int voice, std::unique_ptr<MixSound> sound);
  bool HasSound(int voice) const;
  void Play(int voice, bool loop);
  void Stop(int voice);  // and rewind
  bool IsPlaying(int voice) const;
  std::size_t Position(int voice) const;  // in frames

  // Adds every playing voice into `frames` stereo frames of output (which it first clears),
  // saturating; a voice that reaches its end stops and rewinds unless it loops.
  void Mix(std::int16_t* out, std::size_t frames);

 private:
  struct Voice {
    std::unique_ptr<MixSound> sound;
    std::size_t position = 0;
    bool playing = false;
    bool loop = false;
  };

  std::uint32_t rate_;
  std::array<Voice, kAudioVoices> voices_;
  std::vector<std::int32_t> sum_;
};

}  // namespace plat
