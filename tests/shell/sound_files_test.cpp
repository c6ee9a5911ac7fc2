// The 43 effects and the music tracks, read from archives beside the program, on a recording device.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/options_byte.h"
#include "engine/paths.h"
#include "engine/sound.h"
#include "game/state/records.h"
#include "platform/events.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/fake_platform.h"
#include "program/engine_hooks.h"
#include "tests/engine/archive_builder.h"
#include "tests/engine/wav_builder.h"

namespace {

// Turns a byte vector into the std::string form that archive entries take as their data.
std::string Bytes(const std::vector<u8>& v) { return std::string(v.begin(), v.end()); }

// Builds an effect's path inside the archive from its two-digit number, e.g. n = 7 with "wav"
// gives Data\se07.wav; with an empty extension it gives Data\se07., a prefix that matches that
// effect under any extension.
std::string EffectName(int n, const char* extension) {
  char name[32];
  std::snprintf(name, sizeof name, "Data\\se%02d.%s", n, extension);
  return name;
}

class SoundFilesTest : public ::testing::Test {
 protected:
  // Points the program folder at the test's own folder (with the trailing slash that file names
  // are appended to), restarts the sound state from nothing, and switches music and effects on. A
  // music track of -1 is what a stop records, so each test starts with none.
  void SetUp() override {
    g_programFolder = folder.path().string() + "/";
    ShutdownSound();
    g_soundFlags = 0;
    ASSERT_EQ(InitDirectSound(), 0);
    InitBgmState();
    g_options = OPT_MUSIC | OPT_SE;
    g_progress.musicTrack = -1;
    ConnectEngineHooks();
  }
  // Closes any archive a test left open and releases the sound state so the next SetUp starts from
  // none.
  void TearDown() override {
    CloseArchive();
    ShutdownSound();
  }

  // data.qz7 with every effect as a WAV file but those given otherwise.
  void WriteEffects(const std::vector<TestEntry>& instead, const std::vector<int>& skip) {
    // Effect n gets a WAV with 2 * (n + 1) bytes of data unless it is in skip or an entry in
    // instead begins with its prefix; e.g. instead holding se07.ogg drops se07.wav, and the Ogg
    // entry is appended after the WAV files.
    std::vector<TestEntry> entries;
    for (int n = 0; n < kSoundEffects; ++n) {
      bool listed = std::find(skip.begin(), skip.end(), n) != skip.end();
      for (const TestEntry& e : instead) listed = listed || e.path.find(EffectName(n, "")) == 0;
      // Each effect's data tells it apart: n + 1 samples.
      if (!listed) entries.push_back({EffectName(n, "wav"), Bytes(SimpleWav(2 * (n + 1))), 0});
    }
    entries.insert(entries.end(), instead.begin(), instead.end());
    WriteBytes(folder.path() / "data.qz7", ArchiveBytes(BuildTestArchive(entries)));
  }

  // Every named track holds the same stereo Ogg fixture, in the music archive DATA4.QZ7.
  void WriteMusic(const std::vector<const char*>& tracks) {
    std::vector<TestEntry> entries;
    for (const char* name : tracks) entries.push_back({name, Bytes(SoundFixture("tone_stereo.ogg")), 0});
    WriteBytes(folder.path() / "DATA4.QZ7", ArchiveBytes(BuildTestArchive(entries)));
  }

  plat::FakeAudioDevice& device() { return audio.device; }

  TempFolder folder{"kestrel_sound"};
  plat::FakePlatform platform;
  plat::ScopedFakeAudio audio;
};

TEST_F(SoundFilesTest, EveryEffectGoesIntoItsOwnSlotAndTheArchiveIsClosedAfterwards) {
  WriteEffects({}, {});
  ASSERT_EQ(LoadAllSe(), 0);
  // Slot n holds exactly its own effect's data: slot 0 has 2 bytes and slot 42 has 86.
  for (int n = 0; n < kSoundEffects; ++n) EXPECT_EQ(g_soundSlots[n].dataSize, 2u * (n + 1)) << n;
  // The slot just past the last effect is left empty.
  EXPECT_FALSE(g_soundBuffers[kSoundEffects]);
  EXPECT_FALSE(g_archive.IsOpen());
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(SoundFilesTest, AnEffectHeldOnlyAsOggIsLoadedFromTheOggFile) {
  WriteEffects({{EffectName(7, "ogg"), Bytes(SoundFixture("tone_mono.ogg")), 0}}, {});
  ASSERT_EQ(LoadAllSe(), 0);
  // The Ogg is decoded to 2205 samples of 2 bytes each, so 4410 bytes.
  EXPECT_EQ(g_soundSlots[7].dataSize, 2205u * 2);
  EXPECT_EQ(g_soundSlots[7].format.size(), 18u);  // the format record the decoder writes
  // Slot 8 still comes from its WAV: 2 * (8 + 1) = 18 bytes.
  EXPECT_EQ(g_soundSlots[8].dataSize, 18u);
}

TEST_F(SoundFilesTest, AMissingEffectStopsTheLoadingWithFailure) {
  WriteEffects({}, {12});
  EXPECT_EQ(LoadAllSe(), -1);
  // Effects before the gap are loaded (slot 11: 2 * 12 = 24 bytes); loading stops at 12, so 13 and
  // later stay empty, and the archive is closed on failure too.
  EXPECT_EQ(g_soundSlots[11].dataSize, 24u);
  EXPECT_EQ(g_soundSlots[12].dataSize, 0u);
  EXPECT_EQ(g_soundSlots[13].dataSize, 0u);
  EXPECT_FALSE(g_archive.IsOpen());
}

TEST_F(SoundFilesTest, ADamagedEffectStopsTheLoadingWithFailure) {
  WriteEffects({{EffectName(20, "wav"), "RIFF....WAVEjunk", 0}}, {});
  EXPECT_EQ(LoadAllSe(), -1);
  // A RIFF/WAVE header with no usable chunks leaves the slot empty and fails the whole load.
  EXPECT_EQ(g_soundSlots[20].dataSize, 0u);
}

TEST_F(SoundFilesTest, WithoutTheEffectArchiveTheStopBoxIsShown) {
  // No archive was written, so opening data.qz7 fails and exactly one message box names it.
  EXPECT_EQ(LoadAllSe(), -1);
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_NE(platform.boxes[0].text.find("data.qz7 が見つかりません"), std::string::npos);
}

TEST_F(SoundFilesTest, WithoutADeviceEffectsStillMustBePresent) {
  ShutdownSound();
  device().noDevice = true;
  InitDirectSound();
  WriteEffects({}, {});
  EXPECT_EQ(LoadAllSe(), 0);
  // With no device, the data is still read and checked but not kept, so a missing effect 42 still
  // fails the load.
  EXPECT_EQ(g_soundSlots[0].dataSize, 0u);  // nothing kept
  WriteEffects({}, {42});
  EXPECT_EQ(LoadAllSe(), -1);
}

TEST_F(SoundFilesTest, LoadSoundReadsFromTheOpenArchiveAndOpensTheNamedOneQuietlyOtherwise) {
  WriteEffects({}, {});
  ASSERT_EQ(OpenArchive("data.qz7", false), 0);
  // An archive that is already open is read whatever name is passed, and it is left open.
  EXPECT_EQ(LoadSound(40, "Data\\se05.wav", "DATA4.QZ7"), 0);  // the open archive, whatever the name
  EXPECT_TRUE(g_archive.IsOpen());
  CloseArchive();
  // Opened by LoadSound itself, a missing archive fails without a message box, and an archive it
  // opened is closed again afterwards.
  EXPECT_EQ(LoadSound(40, "Data\\se05.wav", "missing.qz7"), -1);
  EXPECT_TRUE(platform.boxes.empty());
  EXPECT_EQ(LoadSound(40, "Data\\se06.wav", "data.qz7"), 0);
  EXPECT_FALSE(g_archive.IsOpen());
  // Slot 64 is refused even though the file exists.
  EXPECT_EQ(LoadSound(64, "Data\\se06.wav", "data.qz7"), -1);
}

TEST_F(SoundFilesTest, MusicLoopsInSlot50AndTheProgressRecordNamesTheTrack) {
  WriteMusic({"Data4\\title.ogg", "Data4\\ending.ogg", "Data4\\boss.ogg"});
  // With effects switched off, music still plays, and the effects flag is restored afterwards.
  g_soundFlags &= static_cast<u16>(~kSoundEffectsOn);  // effects off: music still plays
  ASSERT_EQ(PlayBgm(0, 1, 0), 0);
  EXPECT_EQ(g_progress.musicTrack, 0);
  EXPECT_EQ(g_bgmPlaying, 1);
  EXPECT_EQ(device().voices[kMusicSlot].status, plat::VoiceStatus::Playing);
  EXPECT_TRUE(device().voices[kMusicSlot].loop);
  EXPECT_EQ(g_soundFlags & kSoundEffectsOn, 0);  // put back as it was

  device().log.clear();
  ASSERT_EQ(PlayBgm(25, 1, 0), 0);  // beyond the table: the last track
  EXPECT_EQ(g_progress.musicTrack, 17);
  // Changing track stops and frees the old voice in slot 50 before loading the new one and looping
  // it.
  EXPECT_EQ(device().log, (std::vector<std::string>{"stop 50", "free 50", "load 50", "loop 50"}));

  device().log.clear();
  ASSERT_EQ(PlayBgm(-1, 1, 0), 0);
  EXPECT_EQ(g_progress.musicTrack, -1);
  EXPECT_EQ(g_bgmPlaying, 0);
  // A track of -1 only stops the voice and records -1.
  EXPECT_EQ(device().log, (std::vector<std::string>{"stop 50"}));
}

TEST_F(SoundFilesTest, MusicSwitchedOffRecordsTheTrackAndStopsTheOldOne) {
  WriteMusic({"Data4\\title.ogg", "Data4\\story.ogg"});
  ASSERT_EQ(PlayBgm(0, 1, 0), 0);
  g_options = OPT_SE;
  device().log.clear();
  // With the music option off, the track is still recorded, so it can be played later, but only
  // the old voice is stopped.
  EXPECT_EQ(PlayBgm(1, 1, 0), 0);
  EXPECT_EQ(g_progress.musicTrack, 1);
  EXPECT_EQ(g_bgmPlaying, 0);
  EXPECT_EQ(device().log, (std::vector<std::string>{"stop 50"}));
}

TEST_F(SoundFilesTest, AMissingTrackLeavesTheMusicOffQuietly) {
  WriteMusic({"Data4\\title.ogg"});
  // Track 4 is not in the archive: the track is recorded, nothing plays, and the call still
  // answers 0.
  EXPECT_EQ(PlayBgm(4, 1, 0), 0);
  EXPECT_EQ(g_progress.musicTrack, 4);
  EXPECT_EQ(g_bgmPlaying, 0);
  std::filesystem::remove(folder.path() / "DATA4.QZ7");
  // A missing music archive likewise leaves the music off with no message box.
  EXPECT_EQ(PlayBgm(0, 1, 0), 0);
  EXPECT_EQ(g_bgmPlaying, 0);
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(SoundFilesTest, MusicAnswersMinusOneWhenTheProgramIsClosing) {
  WriteMusic({"Data4\\title.ogg"});
  ASSERT_EQ(PlayBgm(0, 1, 0), 0);
  plat::PostQuit(0);
  // Once a quit is posted, StopBgm and PlayBgm answer -1.
  EXPECT_EQ(StopBgm(), -1);
  EXPECT_EQ(g_bgmPlaying, 0);
  EXPECT_EQ(PlayBgm(0, 1, 0), -1);
  // Clears the posted quit so that it does not reach later tests.
  plat::ClearEvents();
}

}  // namespace
