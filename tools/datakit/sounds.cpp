/*
 * Synthesises every sound from numbers alone: SpecOf maps an effect number to a voice, a pitch
 * glide and a length, SynthesiseEffect renders that as mono floats, and SynthesiseTrack builds a
 * four-second stereo tune from a per-track seed. The public makers wrap the floats either in a
 * 16-bit PCM WAV through Wav16 or in Ogg Vorbis through EncodeOggVorbis, so a given number yields
 * the same bytes on every run.
 */
#include "tools/datakit/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/le_bytes.h"
#include "tools/datakit/ogg_encoder.h"

namespace {

constexpr int kEffectRate = 22050;
constexpr int kMusicRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// The shape of an effect: a tone that glides from one pitch to another, or a noise burst.
enum class Voice { Square, Sine, Noise, TwoTone };

// For TwoTone, from and to are two held pitches rather than the ends of a glide.
struct EffectSpec {
  Voice voice;
  double from, to;  // Hz
  double seconds;
};

// Effects are told apart by their shape, pitch and length; the numbers the game uses most get
// sounds that suit them (2 the hover tick, 16 the click, 1 declining, 11 a scene opening, 12 gold,
// 18 a refusal, 19 the logo's chime).
EffectSpec SpecOf(int n) {
  switch (n) {
    case 1: return {Voice::Square, 440, 220, 0.12};
    case 2: return {Voice::Sine, 1800, 1800, 0.03};
    case 3: return {Voice::Sine, 660, 990, 0.10};
    case 11: return {Voice::TwoTone, 523, 784, 0.40};
    case 12: return {Voice::TwoTone, 1319, 1760, 0.18};
    case 16: return {Voice::Square, 900, 900, 0.04};
    case 18: return {Voice::Square, 160, 120, 0.22};
    case 19: return {Voice::TwoTone, 392, 587, 0.60};
    default: break;
  }
  // Derived spec for other numbers. For example, n = 13 gives a Sine (13 % 4 = 1) starting at 220
  // · 2^(1/12) · 2 ≈ 466.2 Hz, gliding to 0.75 of that (≈ 349.6 Hz), and lasting 0.08 + 3 · 0.06 =
  // 0.26 s.
  const Voice voices[4] = {Voice::Square, Voice::Sine, Voice::Noise, Voice::TwoTone};
  const double base = 220.0 * std::pow(2.0, (n % 12) / 12.0) * (1 + n / 12);
  return {voices[n % 4], base, base * (n % 3 == 0 ? 1.5 : n % 3 == 1 ? 0.75 : 1.0), 0.08 + (n % 5) * 0.06};
}

std::vector<float> SynthesiseEffect(int n) {
  const EffectSpec layout = SpecOf(n);
  // For example, 0.12 s at 22050 Hz gives 2646 samples.
  const int count = static_cast<int>(layout.seconds * kEffectRate);
  std::vector<float> out(static_cast<std::size_t>(count));
  double phase = 0;
  u32 noise = 0x1234567u + static_cast<u32>(n);
  for (int i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / count;
    // TwoTone jumps from `from` to `to` halfway through; the other voices glide linearly from
    // `from` to `to` over the whole length.
    const double pitch = layout.voice == Voice::TwoTone ? (t < 0.5 ? layout.from : layout.to)
                                                      : layout.from + (layout.to - layout.from) * t;
    // Phase is accumulated rather than computed as pitch · time, so a changing pitch never makes
    // the waveform jump.
    phase += 2 * kPi * pitch / kEffectRate;
    double v = 0;
    switch (layout.voice) {
      case Voice::Square: v = std::sin(phase) >= 0 ? 0.6 : -0.6; break;
      case Voice::Sine:
      case Voice::TwoTone: v = std::sin(phase) + 0.3 * std::sin(2 * phase); break;
      case Voice::Noise:
        // A 32-bit linear congruential step seeded by n, so each effect's noise is repeatable; its
        // upper 16 bits are mapped to [-1, 1).
        noise = noise * 1664525u + 1013904223u;
        v = static_cast<double>(noise >> 16) / 32768.0 - 1.0;
        break;
    }
    // A linear rise over about 88 samples (4 ms), with a decay down to e^-3 ≈ 0.05 at the end,
    // keeps the start and the end free of clicks.
    const double attack = std::min(1.0, i / (0.004 * kEffectRate));
    const double decay = std::exp(-3.0 * t);
    out[static_cast<std::size_t>(i)] = static_cast<float>(0.45 * v * attack * decay);
  }
  return out;
}

std::vector<u8> Wav16(const std::vector<float>& samples, int channels, int rate) {
  // Samples must already be interleaved when channels is 2, since the data size counts every float
  // as one 2-byte sample.
  const u32 dataBytes = static_cast<u32>(samples.size() * 2);
  u8 header[44];
  std::memcpy(header, "RIFF", 4);
  WriteLe32(header + 4, 36 + dataBytes);
  std::memcpy(header + 8, "WAVEfmt ", 8);
  WriteLe32(header + 16, 16);
  WriteLe16(header + 20, 1);
  WriteLe16(header + 22, static_cast<u16>(channels));
  WriteLe32(header + 24, static_cast<u32>(rate));
  // Byte rate and block align follow from 16-bit samples: for mono at 22050 Hz these are 44100 and
  // 2.
  WriteLe32(header + 28, static_cast<u32>(rate * channels * 2));
  WriteLe16(header + 32, static_cast<u16>(channels * 2));
  WriteLe16(header + 34, 16);
  std::memcpy(header + 36, "data", 4);
  WriteLe32(header + 40, dataBytes);
  std::vector<u8> out(header, header + sizeof header);
  out.reserve(sizeof header + dataBytes);
  for (float sample : samples) {
    // Clamped to ±1 and scaled by 32767, then written low byte first; for example, 0.5 becomes
    // 16384, written as 0x00, 0x40.
    const auto v = static_cast<u16>(static_cast<i16>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f)));
    out.push_back(static_cast<u8>(v));
    out.push_back(static_cast<u8>(v >> 8));
  }
  return out;
}

// A short tune: eighth notes of a pentatonic scale over a bass note per bar, the same for a track
// on every run.
std::vector<float> SynthesiseTrack(int track) {
  constexpr double kSeconds = 4.0;
  constexpr double kNote = 0.25;
  const int frames = static_cast<int>(kSeconds * kMusicRate);
  // Interleaved left/right: 88200 frames make 176400 floats.
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  const int scale[5] = {0, 2, 4, 7, 9};
  const double root = 196.0 * std::pow(2.0, (track % 7) / 12.0);
  u32 seed = 0xBEEF00u + static_cast<u32>(track) * 7919u;
  const int notes = static_cast<int>(kSeconds / kNote);
  std::vector<double> melody(static_cast<std::size_t>(notes));
  for (double& f : melody) {
    seed = seed * 1103515245u + 12345u;
    const int step = static_cast<int>((seed >> 16) % 10);
    // Step 0 to 9 picks a pentatonic degree (step % 5) and an octave (step / 5), so the melody
    // lies one to two octaves above the root.
    f = root * 2 * std::pow(2.0, (scale[step % 5] + 12 * (step / 5)) / 12.0);
  }
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kMusicRate;
    // Clamped so that frames near the end still index one of the 16 notes.
    const int note = std::min(notes - 1, static_cast<int>(t / kNote));
    const double inNote = t - note * kNote;
    const double lead = std::sin(2 * kPi * melody[static_cast<std::size_t>(note)] * t) * std::exp(-4.0 * inNote);
    // The bass alternates each whole second between root/2 and 1.5 times that.
    const double bass = std::sin(2 * kPi * root / 2 * (1 + (static_cast<int>(t) % 2) * 0.5) * t);
    const double fade = std::min(1.0, (kSeconds - t) * 4);  // no click where the track loops
    out[static_cast<std::size_t>(2 * i)] = static_cast<float>((0.35 * lead + 0.2 * bass) * fade);
    out[static_cast<std::size_t>(2 * i + 1)] = static_cast<float>((0.25 * lead + 0.3 * bass) * fade);
  }
  return out;
}

}  // namespace

std::vector<u8> MakeEffectWav(int effect) { return Wav16(SynthesiseEffect(effect), 1, kEffectRate); }

std::vector<u8> MakeEffectOgg(int effect) {
  // The last argument is a value derived from the effect number.
  return EncodeOggVorbis(SynthesiseEffect(effect), 1, kEffectRate, 0x4B5300 + effect);
}

std::vector<u8> MakeMusicTrack(int track) {
  return EncodeOggVorbis(SynthesiseTrack(track), 2, kMusicRate, 0x4B4D00 + track);
}
