/*
 * Feeds small hand-built PCM buffers through ConvertToDeviceFormat, which turns 8- or 16-bit mono
 * or stereo input into interleaved 16-bit stereo samples at the device rate or refuses it. It also
 * drives AudioMixer's numbered slots through Replace, Play, Mix and Stop: a slot holds one
 * MixSound, Mix writes two samples per frame and adds every playing slot, and Stop or the end of a
 * one-shot sound puts the slot's frame position back to zero.
 */
#include "platform/audio_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using plat::AudioMixer;
using plat::ConvertToDeviceFormat;
using plat::MixSound;
using plat::PcmFormat;

// Builds a format whose derived fields agree, so only the field a case changes is wrong: 2
// channels of 16 bits give blockAlign 4 and, at 44100 Hz, avgBytesPerSec 176400.
PcmFormat Pcm(int channels, int bits, int rate) {
  PcmFormat f;
  f.formatTag = 1;
  f.channels = static_cast<std::uint16_t>(channels);
  f.bitsPerSample = static_cast<std::uint16_t>(bits);
  f.samplesPerSec = static_cast<std::uint32_t>(rate);
  f.blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
  f.avgBytesPerSec = f.samplesPerSec * f.blockAlign;
  return f;
}

// Writes each value low byte first; a negative value goes in as its 16-bit two's complement, so
// -2000 becomes 0x30, 0xF8.
std::vector<std::uint8_t> Le16(std::initializer_list<int> values) {
  std::vector<std::uint8_t> out;
  for (int v : values) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  }
  return out;
}

TEST(ConvertToDeviceFormat, SameRateCopiesSamplesAndSpreadsMonoToBothSides) {
  MixSound out;
  const std::vector<std::uint8_t> mono = Le16({1000, -2000, 32767});
  ASSERT_TRUE(ConvertToDeviceFormat(Pcm(1, 16, 44100), mono.data(), mono.size(), 44100, &out));
  EXPECT_EQ(out.samples, (std::vector<std::int16_t>{1000, 1000, -2000, -2000, 32767, 32767}));

  const std::vector<std::uint8_t> stereo = Le16({5, -5, 7, -7});
  ASSERT_TRUE(ConvertToDeviceFormat(Pcm(2, 16, 44100), stereo.data(), stereo.size(), 44100, &out));
  EXPECT_EQ(out.samples, (std::vector<std::int16_t>{5, -5, 7, -7}));
}

TEST(ConvertToDeviceFormat, EightBitSamplesAreUnsigned) {
  MixSound out;
  const std::vector<std::uint8_t> bytes = {0, 128, 255};
  ASSERT_TRUE(ConvertToDeviceFormat(Pcm(1, 8, 44100), bytes.data(), bytes.size(), 44100, &out));
  // Unsigned bytes are centred on 128 and scaled by 256: 0 gives -32768, 128 gives 0 and 255 gives
  // (255 - 128) * 256 = 32512, each copied to both sides.
  EXPECT_EQ(out.samples, (std::vector<std::int16_t>{-32768, -32768, 0, 0, 32512, 32512}));
}

TEST(ConvertToDeviceFormat, HalfTheRateDoublesTheFramesBetweenTheSamples) {
  MixSound out;
  const std::vector<std::uint8_t> mono = Le16({0, 1000, 2000});
  ASSERT_TRUE(ConvertToDeviceFormat(Pcm(1, 16, 22050), mono.data(), mono.size(), 44100, &out));
  // Three source frames at half the rate become six: the in-between frames are the averages of
  // their neighbours, and the last source frame is held since nothing follows it.
  ASSERT_EQ(out.frames(), 6u);
  const std::int16_t left[6] = {0, 500, 1000, 1500, 2000, 2000};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(out.samples[2 * i], left[i]) << "frame " << i;
}

TEST(ConvertToDeviceFormat, DropsAPartialLastFrame) {
  MixSound out;
  const std::vector<std::uint8_t> bytes = {1, 0, 2, 0, 3};  // two 16-bit samples and a stray byte
  ASSERT_TRUE(ConvertToDeviceFormat(Pcm(1, 16, 44100), bytes.data(), bytes.size(), 44100, &out));
  // blockAlign is 2, so 5 bytes hold two whole frames and the stray byte is dropped rather than
  // refused.
  EXPECT_EQ(out.frames(), 2u);
}

TEST(ConvertToDeviceFormat, RefusesWhatTheDeviceCannotPlay) {
  struct Case {
    const char* what;
    PcmFormat format;
    std::size_t size;
  };
  PcmFormat floatTag = Pcm(1, 16, 44100);
  floatTag.formatTag = 3;
  PcmFormat wrongBlock = Pcm(2, 16, 44100);
  wrongBlock.blockAlign = 2;
  const Case cases[] = {
      {"float samples", floatTag, 8},
      {"no channels", Pcm(0, 16, 44100), 8},
      {"three channels", Pcm(3, 16, 44100), 12},
      {"24-bit samples", Pcm(1, 24, 44100), 12},
      {"block size not matching", wrongBlock, 8},
      {"rate too low", Pcm(1, 16, 999), 8},
      {"rate too high", Pcm(1, 16, 384001), 8},
      {"no whole frame", Pcm(2, 16, 44100), 3},
  };
  // Sixteen zero bytes cover the largest size any case asks for; every case must fail and leave
  // out.samples empty.
  const std::vector<std::uint8_t> bytes(16, 0);
  for (const Case& c : cases) {
    MixSound out;
    EXPECT_FALSE(ConvertToDeviceFormat(c.format, bytes.data(), c.size, 44100, &out)) << c.what;
    EXPECT_TRUE(out.samples.empty()) << c.what;
  }
}

TEST(ConvertToDeviceFormat, RefusesAResultBeyondTheLimit) {
  // One second at 1000 Hz is fine; the same bytes stretched beyond the limit are refused.
  const std::vector<std::uint8_t> bytes(2000, 0);
  MixSound out;
  // 2000 bytes are 1000 16-bit mono frames; at a device rate of 44100 they become one second of
  // 44100 frames.
  EXPECT_TRUE(ConvertToDeviceFormat(Pcm(1, 16, 1000), bytes.data(), bytes.size(), 44100, &out));
  // With kMaxMixSamples as the device rate the same second stretches to that many frames and is
  // refused.
  const std::uint32_t hugeRate = static_cast<std::uint32_t>(plat::kMaxMixSamples);
  EXPECT_FALSE(ConvertToDeviceFormat(Pcm(1, 16, 1000), bytes.data(), bytes.size(), hugeRate, &out));
}

// Wraps interleaved stereo samples as a sound; frames() counts pairs, so {1, 1, 2, 2, 3, 3} is
// three frames.
std::unique_ptr<MixSound> Sound(std::vector<std::int16_t> samples) {
  auto s = std::make_unique<MixSound>();
  s->samples = std::move(samples);
  return s;
}

TEST(AudioMixer, PlaysOnceThenStopsAndRewinds) {
  AudioMixer mixer(44100);
  mixer.Replace(3, Sound({10, 20, 30, 40}));
  mixer.Play(3, false);
  std::int16_t out[8];
  mixer.Mix(out, 4);
  // The two-frame sound fills the first four samples; the frames after its end stay silent, and
  // the slot stops with its position back at 0.
  EXPECT_EQ(std::vector<std::int16_t>(out, out + 8), (std::vector<std::int16_t>{10, 20, 30, 40, 0, 0, 0, 0}));
  EXPECT_FALSE(mixer.IsPlaying(3));
  EXPECT_EQ(mixer.Position(3), 0u);
}

TEST(AudioMixer, LoopsAroundTheEnd) {
  AudioMixer mixer(44100);
  mixer.Replace(0, Sound({1, 1, 2, 2}));
  mixer.Play(0, true);
  std::int16_t out[10];
  mixer.Mix(out, 5);
  // A looping two-frame sound over five frames plays twice, starts a third time and keeps playing.
  EXPECT_EQ(std::vector<std::int16_t>(out, out + 10), (std::vector<std::int16_t>{1, 1, 2, 2, 1, 1, 2, 2, 1, 1}));
  EXPECT_TRUE(mixer.IsPlaying(0));
}

TEST(AudioMixer, SumsVoicesAndSaturates) {
  AudioMixer mixer(44100);
  mixer.Replace(1, Sound({30000, -30000}));
  mixer.Replace(2, Sound({30000, -30000}));
  mixer.Replace(4, Sound({5, 5}));  // loaded, not playing
  mixer.Play(1, false);
  mixer.Play(2, false);
  std::int16_t out[2];
  mixer.Mix(out, 1);
  // 30000 + 30000 = 60000 clamps to 32767 and -60000 to -32768; slot 4 adds nothing because it was
  // never played.
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -32768);
}

TEST(AudioMixer, StopRewindsAndReplaceHandsBackTheOldSound) {
  AudioMixer mixer(44100);
  mixer.Replace(5, Sound({1, 1, 2, 2, 3, 3}));
  mixer.Play(5, false);
  std::int16_t out[2];
  mixer.Mix(out, 1);
  EXPECT_EQ(mixer.Position(5), 1u);
  mixer.Stop(5);
  EXPECT_FALSE(mixer.IsPlaying(5));
  EXPECT_EQ(mixer.Position(5), 0u);

  mixer.Play(5, true);
  std::unique_ptr<MixSound> old = mixer.Replace(5, Sound({9, 9}));
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->frames(), 3u);
  EXPECT_FALSE(mixer.IsPlaying(5));  // a new sound waits stopped at its start
  // Replace with nullptr empties the slot and still returns the sound it held, the one-frame {9,
  // 9}.
  EXPECT_EQ(mixer.Replace(5, nullptr)->frames(), 1u);
  EXPECT_FALSE(mixer.HasSound(5));
  mixer.Play(5, false);  // nothing to play
  EXPECT_FALSE(mixer.IsPlaying(5));
}

}  // namespace
