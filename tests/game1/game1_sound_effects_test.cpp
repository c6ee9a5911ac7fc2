// Game I reads a sound effect from data.qz7 when no archive is open (it has no data3.qz7).
#include <gtest/gtest.h>

#include <string>

#include "engine/archive.h"
#include "engine/paths.h"
#include "engine/sound.h"
#include "platform/fake/fake_platform.h"
#include "tests/engine/archive_builder.h"
#include "tests/engine/wav_builder.h"

namespace {

TEST(Game1SoundEffects, WithoutAnOpenArchiveAnEffectComesFromData) {
  plat::FakePlatform platform;
  TempFolder folder{"kestrel_game1_effects"};
  const std::string saved = g_programFolder;
  g_programFolder = folder.path().string() + "/";
  const std::vector<u8> wav = SimpleWav();
  const std::string wavBytes(wav.begin(), wav.end());
  WriteBytes(folder.path() / "data.qz7",
             ArchiveBytes(BuildTestArchive({{"Data\\se03.wav", wavBytes, 0}, {"Data\\se07.ogg", "not ogg", 0}})));
  ASSERT_FALSE(g_archive.IsOpen());
  EXPECT_EQ(LoadSoundEffect(3, 3), 0);  // the .wav name, found in data.qz7
  EXPECT_FALSE(g_archive.IsOpen());
  EXPECT_EQ(LoadSoundEffect(4, 4), -1);  // neither name is there
  EXPECT_FALSE(g_archive.IsOpen());
  g_programFolder = saved;
}

}  // namespace
