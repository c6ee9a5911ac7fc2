// Sound slots on a recording device: loading WAV and Ogg Vorbis images, and the rules of playing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/mem_fail.h"
#include "engine/ogg_memory.h"
#include "engine/sound.h"
#include "platform/fake/audio_fake.h"
#include "tests/engine/wav_builder.h"

namespace {

using plat::VoiceStatus;

// Shuts down any sound state left by an earlier test, clears the flags, opens the fake device and
// empties its log, so each test sees only its own device calls. TearDown shuts down again so slots
// and buffers are released.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ShutdownSound();
    g_soundFlags = 0;
    ASSERT_EQ(InitDirectSound(), 0);
    audio.device.log.clear();
  }
  void TearDown() override { ShutdownSound(); }

  plat::FakeAudioDevice& device() { return audio.device; }
  plat::ScopedFakeAudio audio;
};

TEST_F(SoundTest, AWavImageIsLoadedIntoItsSlotWithItsFormatChunk) {
  // SimpleWav carries a 16-byte fmt chunk at 22050 Hz and 64 data bytes of value 1; the loaded
  // voice stays Stopped until it is played.
  ASSERT_EQ(LoadWavIntoSlot(4, MallocCopyOf(SimpleWav()), static_cast<u32>(SimpleWav().size())), 0);
  EXPECT_EQ(g_soundSlots[4].format.size(), 16u);
  EXPECT_EQ(g_soundSlots[4].dataSize, 64u);
  EXPECT_TRUE(g_soundBuffers[4]);
  EXPECT_EQ(device().voices[4].status, VoiceStatus::Stopped);
  EXPECT_EQ(device().voices[4].format.samplesPerSec, 22050u);
  EXPECT_EQ(device().voices[4].data, std::vector<u8>(64, 1));
}

// The 5-byte LIST chunk and the 3-byte fact chunk are each followed by a pad byte, so the walker
// must step 6 and 4 bytes past their headers to find the next chunk.
TEST_F(SoundTest, TheWalkerSkipsOtherChunksAndTheirPadBytes) {
  const std::vector<u8> wav = RiffWave({{"LIST", std::vector<u8>(5, 'x')},
                                    {"fmt ", WavFormat(1, 2, 44100, 16)},
                                    {"fact", std::vector<u8>(3, 0)},
                                    {"data", std::vector<u8>(8, 2)}});
  ASSERT_EQ(LoadWavIntoSlot(0, MallocCopyOf(wav), static_cast<u32>(wav.size())), 0);
  EXPECT_EQ(g_soundSlots[0].dataSize, 8u);
  EXPECT_EQ(device().voices[0].format.channels, 2u);
}

// Each image must be refused with -1 and leave slot 9 with no buffer and no voice, with g_memFail
// still 0. The refused cases include format tags 2 and 3, a fmt chunk too short to hold a format,
// and an empty data chunk.
TEST_F(SoundTest, DamagedOrUnplayableWavImagesAreRefused) {
  struct Case {
    const char* what;
    std::vector<u8> image;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"not RIFF", std::vector<u8>(64, 0)},
      {"not WAVE", [] { auto w = SimpleWav(); w[8] = 'X'; return w; }()},
      {"RIFF size past the end", [] { auto w = SimpleWav(); w[4] = 0xFF; w[5] = 0xFF; return w; }()},
      {"cut in the data chunk", [] { auto w = SimpleWav(); w.resize(w.size() - 10); return w; }()},
      {"no fmt chunk", RiffWave({{"data", std::vector<u8>(8, 0)}})},
      {"no data chunk", RiffWave({{"fmt ", WavFormat(1, 1, 22050, 16)}})},
      {"data before fmt", RiffWave({{"data", std::vector<u8>(8, 0)}, {"fmt ", WavFormat(1, 1, 22050, 16)}})},
      {"ADPCM", RiffWave({{"fmt ", WavFormat(2, 1, 22050, 4)}, {"data", std::vector<u8>(8, 0)}})},
      {"float samples", RiffWave({{"fmt ", WavFormat(3, 1, 22050, 32)}, {"data", std::vector<u8>(8, 0)}})},
      {"fmt too short", RiffWave({{"fmt ", std::vector<u8>(10, 1)}, {"data", std::vector<u8>(8, 0)}})},
      {"no sample in the data", RiffWave({{"fmt ", WavFormat(1, 1, 22050, 16)}, {"data", {}}})},
      {"chunk size past the form",
       [] {
         auto w = SimpleWav();
         // The RIFF header takes 12 bytes and the fmt id 4 more, so offset 16 is the fmt size
         // field; 0xF0 claims 240 bytes, which runs past the form.
         w[16] = 0xF0;  // the fmt chunk's size
         return w;
       }()},
  };
  for (Case& c : cases) {
    g_memFail = 0;
    EXPECT_EQ(LoadWavIntoSlot(9, MallocCopyOf(c.image), static_cast<u32>(c.image.size())), -1) << c.what;
    EXPECT_FALSE(g_soundBuffers[9]) << c.what;
    EXPECT_EQ(device().voices[9].status, VoiceStatus::None) << c.what;
    EXPECT_EQ(g_memFail.load(), 0u) << c.what;
  }
}

// Without a device, InitDirectSound answers -1 and leaves both flags clear. Loading still answers
// 0 but keeps no data, and PlaySe answers 0 without reaching the device.
TEST_F(SoundTest, WithoutADeviceLoadingKeepsNothingAndSucceeds) {
  ShutdownSound();
  device().noDevice = true;
  device().log.clear();
  EXPECT_EQ(InitDirectSound(), -1);
  EXPECT_EQ(g_soundFlags & (kSoundDeviceOpen | kSoundEffectsOn), 0);
  EXPECT_EQ(LoadWavIntoSlot(1, MallocCopyOf(SimpleWav()), static_cast<u32>(SimpleWav().size())), 0);
  EXPECT_EQ(g_soundSlots[1].dataSize, 0u);
  EXPECT_EQ(PlaySe(1, 0), 0);
  EXPECT_TRUE(device().log.empty());
}

// Slots run from 0 to 63. CreateSlotBuffer answers 255 for a slot outside that range, while the
// loading and playing calls answer -1.
TEST_F(SoundTest, SlotsAtOrBeyond64AreRefused) {
  EXPECT_EQ(LoadWavIntoSlot(64, MallocCopyOf(SimpleWav()), static_cast<u32>(SimpleWav().size())), -1);
  EXPECT_EQ(LoadWavIntoSlot(-1, MallocCopyOf(SimpleWav()), static_cast<u32>(SimpleWav().size())), -1);
  EXPECT_EQ(CreateSlotBuffer(64), 255);
  EXPECT_EQ(PlaySoundSlot(64, 1), -1);
  EXPECT_EQ(PlaySoundSlot(-3, 1), -1);
}

// Loads SimpleWav into slots 0, 2 and 50, then clears the log so tests see only the calls made by
// playing.
class PlayTest : public SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    for (int slot : {0, 2, 50}) {
      ASSERT_EQ(LoadWavIntoSlot(slot, MallocCopyOf(SimpleWav()), static_cast<u32>(SimpleWav().size())), 0);
    }
    device().log.clear();
  }
};

TEST_F(PlayTest, PlaySeRules) {
  struct Case {
    const char* what;
    int slot, loop;
    bool effectsOn;
    int answer;
    std::vector<std::string> log;
  };
  // Slot 50 plays like an effect, slots above 50 are ignored with answer 0, an empty slot answers
  // -1, and with effects off PlaySe answers 0 without any device call.
  const Case cases[] = {
      {"an effect once", 2, 0, true, 0, {"play 2"}},
      {"an effect looping", 2, 1, true, 0, {"loop 2"}},
      {"the music slot looping", 50, 1, true, 0, {"loop 50"}},
      {"above the music slot", 51, 0, true, 0, {}},
      {"an empty slot", 7, 0, true, -1, {}},
      {"effects switched off", 2, 0, false, 0, {}},
  };
  for (const Case& c : cases) {
    // Stops slots 2 and 50 first so a voice left playing by an earlier case does not add a stop
    // entry to this case's log.
    for (int slot : {2, 50}) StopSound(slot);
    device().log.clear();
    g_soundFlags = c.effectsOn ? (g_soundFlags | kSoundEffectsOn) : (g_soundFlags & ~kSoundEffectsOn);
    EXPECT_EQ(PlaySe(c.slot, c.loop), c.answer) << c.what;
    EXPECT_EQ(device().log, c.log) << c.what;
  }
}

// A second PlaySe on a playing slot logs a stop before the new play, so the sound starts again
// from its beginning.
TEST_F(PlayTest, APlayingEffectRestartsFromItsStart) {
  PlaySe(2, 0);
  PlaySe(2, 0);
  EXPECT_EQ(device().log, (std::vector<std::string>{"play 2", "stop 2", "play 2"}));
}

// Mode 3 stops the slot and answers 0 without playing it; mode 2 plays it.
TEST_F(PlayTest, OnlyModesMinusOneOneAndTwoPlay) {
  PlaySe(2, 0);
  device().log.clear();
  EXPECT_EQ(PlaySoundSlot(2, 3), 0);
  EXPECT_EQ(device().log, (std::vector<std::string>{"stop 2"}));  // stopped, not played
  EXPECT_EQ(PlaySoundSlot(2, 2), 0);
  EXPECT_EQ(device().voices[2].status, VoiceStatus::Playing);
}

// StopSound ignores the effects flag; a slot with no sound loaded logs nothing.
TEST_F(PlayTest, StopSoundStopsAlsoWhileEffectsAreOff) {
  PlaySe(0, 1);
  g_soundFlags &= static_cast<u16>(~kSoundEffectsOn);
  StopSound(0);
  EXPECT_EQ(device().voices[0].status, VoiceStatus::Stopped);
  StopSound(7);  // no sound in the slot: nothing to stop
  EXPECT_EQ(device().log, (std::vector<std::string>{"loop 0", "stop 0"}));
}

// When the device has lost the voice, PlaySe frees it, loads it again from the data the slot kept,
// then plays it, so slots must keep their sample data after loading.
TEST_F(PlayTest, ALostVoiceIsRefilledFromTheSlotAndPlayed) {
  device().LoseVoice(2);
  EXPECT_EQ(PlaySe(2, 0), 0);
  EXPECT_EQ(device().log, (std::vector<std::string>{"free 2", "load 2", "play 2"}));
  EXPECT_EQ(device().voices[2].data, std::vector<u8>(64, 1));
}

// Shutdown closes the device, clears each slot's data, format and buffer, and drops the
// device-open flag.
TEST_F(PlayTest, ShutdownFreesEverySlotAndClosesTheDevice) {
  ShutdownSound();
  EXPECT_FALSE(device().open);
  EXPECT_EQ(g_soundSlots[0].dataSize, 0u);
  EXPECT_EQ(g_soundSlots[50].format.data(), nullptr);
  EXPECT_FALSE(g_soundBuffers[50]);
  EXPECT_EQ(g_soundFlags & kSoundDeviceOpen, 0);
}

// --- Ogg Vorbis ---------------------------------------------------------------------------------

TEST_F(SoundTest, AnOggImageBecomesAWavImageOfItsDecodedSamples) {
  // LoadOggIntoSlot answers the size of the WAV image it built: 12 bytes of RIFF header, 8 + 18
  // for the fmt chunk and 8 for the data header make 46. Mono adds 2205 frames × 2 bytes = 4410;
  // stereo adds 4410 frames × 4 = 17640.
  for (const char* name : {"tone_mono.ogg", "tone_stereo.ogg"}) {
    const std::vector<u8> ogg = SoundFixture(name);
    ASSERT_FALSE(ogg.empty()) << name;
    const u32 size = LoadOggIntoSlot(3, ogg.data(), static_cast<u32>(ogg.size()), 2);
    ASSERT_GT(size, 46u) << name;
    const bool stereo = std::string(name) == "tone_stereo.ogg";
    const u32 frames = stereo ? 4410 : 2205;
    EXPECT_EQ(size, 46 + frames * (stereo ? 4 : 2)) << name;
    EXPECT_EQ(g_soundSlots[3].format.size(), 18u) << name;
    EXPECT_EQ(g_soundSlots[3].dataSize, size - 46) << name;
    const plat::PcmFormat& f = device().voices[3].format;
    EXPECT_EQ(f.formatTag, 1u);
    EXPECT_EQ(f.channels, stereo ? 2u : 1u);
    EXPECT_EQ(f.samplesPerSec, 22050u);
    EXPECT_EQ(f.bitsPerSample, 16u);
    EXPECT_EQ(f.blockAlign, stereo ? 4u : 2u);
  }
}

// The damaged images are an empty image, the first 40 bytes, the first half, 500 bytes of 0x4F,
// and four copies with a single byte inverted. Each must give 0, or a WAV image no longer than the
// whole mono stream, 46 + 4410 bytes.
TEST_F(SoundTest, DamagedOggImagesAreRefusedWithoutACrash) {
  const std::vector<u8> good = SoundFixture("tone_mono.ogg");
  ASSERT_FALSE(good.empty());
  std::vector<std::vector<u8>> damaged = {
      {},
      std::vector<u8>(good.begin(), good.begin() + 40),
      std::vector<u8>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)),
      std::vector<u8>(500, 0x4F),
  };
  for (std::size_t at : {4u, 30u, 60u, 200u}) {
    std::vector<u8> flipped = good;
    flipped[at] ^= 0xFF;
    damaged.push_back(flipped);
  }
  for (const std::vector<u8>& image : damaged) {
    // Either refused, or a valid WAV image of what could be decoded: never more than the stream.
    const u32 size = LoadOggIntoSlot(5, image.data(), static_cast<u32>(image.size()), 2);
    EXPECT_TRUE(size == 0 || (size > 46 && size <= 46 + 2205 * 2));
  }
  // The same good image with 3 as its last argument is refused with 0, and so is a null image of
  // size 0.
  EXPECT_EQ(LoadOggIntoSlot(5, good.data(), static_cast<u32>(good.size()), 3), 0u);
  EXPECT_EQ(LoadOggIntoSlot(5, nullptr, 0, 2), 0u);
}

// Every seek answers 0 and clamps the position into [0, 10]. Start 6 + 9 gives 10, SEEK_END − 3
// gives 7, and the INT64 extremes clamp to the ends instead of overflowing.
TEST(OggMemReader, SeekKeepsThePositionInsideTheImage) {
  const u8 image[10] = {};
  struct Case {
    u32 start;
    std::int64_t offset;
    int whence;
    u32 position;
  };
  const Case cases[] = {
      {0, 4, SEEK_SET, 4},     {0, -5, SEEK_SET, 0},       {6, 3, SEEK_CUR, 9},
      {6, 9, SEEK_CUR, 10},    {6, -9, SEEK_CUR, 0},       {0, -3, SEEK_END, 7},
      {0, 5, SEEK_END, 10},    {3, INT64_MAX, SEEK_CUR, 10}, {3, INT64_MIN, SEEK_CUR, 0},
  };
  for (const Case& c : cases) {
    OggMemReader reader{image, 10, c.start};
    EXPECT_EQ(OggMemSeek(&reader, c.offset, c.whence), 0);
    EXPECT_EQ(reader.position, c.position) << c.start << " " << c.offset << " " << c.whence;
    EXPECT_EQ(OggMemTell(&reader), static_cast<long>(c.position));
  }
}

// Reads copy only whole items. The first read copies bytes 0..7, so out[7] is 7. The second read
// finds 2 bytes left, copies no item, yet leaves the position at 10. Reads at the end, or with an
// item size of 0, answer 0.
TEST(OggMemReader, ReadCopiesWholeItemsUpToTheEnd) {
  const u8 image[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  OggMemReader reader{image, 10, 0};
  u8 out[16] = {};
  EXPECT_EQ(OggMemRead(out, 4, 2, &reader), 2u);
  EXPECT_EQ(out[7], 7);
  EXPECT_EQ(OggMemRead(out, 4, 2, &reader), 0u);  // 2 bytes left: no whole item
  EXPECT_EQ(reader.position, 10u);
  EXPECT_EQ(OggMemRead(out, 1, 5, &reader), 0u);
  EXPECT_EQ(OggMemRead(out, 0, 5, &reader), 0u);
}

}  // namespace
