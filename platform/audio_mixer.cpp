/*
 * Converts loaded PCM into interleaved 16-bit stereo at the device rate, then mixes the playing
 * voices into the device's output. ConvertToDeviceFormat builds the MixSound that Replace puts
 * into a voice. Play and Stop only set flags and rewind. Mix advances each playing voice's
 * position and sums into a 32-bit scratch buffer before saturating to 16 bits.
 */
#include "platform/audio_mixer.h"

#include <algorithm>
#include <new>

namespace plat {
namespace {

// Sample `channel` of frame `frame` as a signed 16-bit value.
std::int32_t ReadSample(const std::uint8_t* data, const PcmFormat& format, std::size_t frame,
                        int channel) {
  const std::uint8_t* p = data + frame * format.blockAlign;
  // 8-bit samples are unsigned around 128, so 200 becomes (200 - 128) * 256 = 18432, on the same
  // scale as 16-bit samples.
  if (format.bitsPerSample == 8) return (static_cast<std::int32_t>(p[channel]) - 128) * 256;
  p += 2 * channel;
  // Assembles the little-endian pair and reinterprets it as signed, so bytes 0xFF 0xFF give -1.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

bool IsPlayableFormat(const PcmFormat& f) {
  if (f.formatTag != 1) return false;
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
  // blockAlign must equal one frame's size (4 for stereo 16-bit, 1 for mono 8-bit), because
  // ReadSample steps through frames by it.
  if (f.blockAlign != f.channels * f.bitsPerSample / 8) return false;
  return f.samplesPerSec >= 1000 && f.samplesPerSec <= 384000;
}

}  // namespace

bool ConvertToDeviceFormat(const PcmFormat& format, const void* data, std::size_t size,
                           std::uint32_t deviceRate, MixSound* out) {
  out->samples.clear();
  if (!IsPlayableFormat(format) || deviceRate == 0 || !data) return false;
  const std::uint64_t inFrames = size / format.blockAlign;
  if (inFrames == 0) return false;
  const std::uint64_t rate = format.samplesPerSec;
  // Rounds the output length up: 3 frames converted from 22050 to 44100 Hz give 6, and 3 frames
  // from 44100 to 22050 give (66150 + 44099) / 44100 = 2.
  const std::uint64_t outFrames = (inFrames * deviceRate + rate - 1) / rate;
  if (outFrames > kMaxMixSamples / 2) return false;
  try {
    out->samples.resize(static_cast<std::size_t>(outFrames) * 2);
  } catch (const std::bad_alloc&) {
    return false;
  }
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  const int right = format.channels == 2 ? 1 : 0;
  std::int16_t* o = out->samples.data();
  for (std::uint64_t i = 0; i < outFrames; ++i) {
    // The source position i * rate / deviceRate, as a whole frame and a fraction.
    const std::uint64_t p = i * rate;
    const std::size_t a = static_cast<std::size_t>(p / deviceRate);
    const std::int64_t frac = static_cast<std::int64_t>(p % deviceRate);
    // b is the neighbouring frame for interpolation. It is clamped to the last frame so that the
    // final output frames stay inside the data.
    const std::size_t b = std::min<std::size_t>(a + 1, static_cast<std::size_t>(inFrames - 1));
    for (int c = 0; c < 2; ++c) {
      // For mono, right is 0, so both output channels read channel 0.
      const int ch = c == 0 ? 0 : right;
      const std::int64_t va = ReadSample(bytes, format, a, ch);
      const std::int64_t vb = ReadSample(bytes, format, b, ch);
      *o++ = static_cast<std::int16_t>(va + (vb - va) * frac / deviceRate);
    }
  }
  return true;
}

std::unique_ptr<MixSound> AudioMixer::Replace(int voice, std::unique_ptr<MixSound> sound) {
  if (voice < 0 || voice >= kAudioVoices) return sound;
  Voice& v = voices_[voice];
  std::unique_ptr<MixSound> old = std::move(v.sound);
  v.sound = std::move(sound);
  // Replacing also stops and rewinds, so a new sound does not carry on from the old position.
  v.position = 0;
  v.playing = false;
  v.loop = false;
  return old;
}

bool AudioMixer::HasSound(int voice) const {
  return voice >= 0 && voice < kAudioVoices && voices_[voice].sound != nullptr;
}

void AudioMixer::Play(int voice, bool loop) {
  if (!HasSound(voice)) return;
  voices_[voice].playing = true;
  voices_[voice].loop = loop;
}

void AudioMixer::Stop(int voice) {
  if (voice < 0 || voice >= kAudioVoices) return;
  voices_[voice].playing = false;
  voices_[voice].position = 0;
}

bool AudioMixer::IsPlaying(int voice) const {
  return voice >= 0 && voice < kAudioVoices && voices_[voice].playing;
}

std::size_t AudioMixer::Position(int voice) const {
  return voice >= 0 && voice < kAudioVoices ? voices_[voice].position : 0;
}

void AudioMixer::Mix(std::int16_t* out, std::size_t frames) {
  // sum_ only grows, so repeated calls of the same size do not allocate. Only the first frames * 2
  // entries are cleared and used.
  if (sum_.size() < frames * 2) sum_.resize(frames * 2);
  std::fill(sum_.begin(), sum_.begin() + static_cast<std::ptrdiff_t>(frames * 2), 0);
  for (Voice& v : voices_) {
    if (!v.playing || !v.sound) continue;
    const std::size_t length = v.sound->frames();
    std::size_t done = 0;
    while (done < frames && v.playing) {
      // At the end of the sound, a looping voice wraps to 0, while a one-shot or empty voice stops
      // and is rewound.
      if (v.position >= length) {
        v.position = 0;
        if (!v.loop || length == 0) {
          v.playing = false;
          break;
        }
      }
      const std::size_t n = std::min(frames - done, length - v.position);
      const std::int16_t* src = v.sound->samples.data() + v.position * 2;
      std::int32_t* dst = sum_.data() + done * 2;
      for (std::size_t k = 0; k < n * 2; ++k) dst[k] += src[k];
      v.position += n;
      done += n;
    }
    // A one-shot voice that ends exactly at the end of this buffer stops here rather than on the
    // next Mix, so IsPlaying turns false at once.
    if (v.playing && !v.loop && v.position >= length) {
      v.playing = false;
      v.position = 0;
    }
  }
  for (std::size_t k = 0; k < frames * 2; ++k) {
    out[k] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sum_[k], -32768, 32767));
  }
}

}  // namespace plat
