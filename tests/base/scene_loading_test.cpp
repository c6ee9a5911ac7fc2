// The data version check with the common fonts, and the scene loaders, on archives built for the test.
#include "game/scene/scene_loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/paths.h"
#include "engine/window_main.h"
#include "game/state/records.h"
#include "platform/fake/fake_platform.h"
#include "tests/base/scene_loader_cases.h"
#include "tests/engine/archive_builder.h"

namespace {

// Each test starts with all nine image objects empty, the options cleared, and both archives
// carrying the version text "4 0".
class SceneLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_programFolder = folder.path().string() + "/";
    for (CK12* image : {&g_sceneImage, &g_cursImage, &g_fnumFont, &g_falfFont, &g_fkanaFont, &g_mboxImage,
                        &g_mboxTImage, &g_helpImage, &g_effectImage}) {
      // The objects are emptied so that Holds reads 0 for any object no loader has filled in this
      // test.
      image->Release();
    }
    g_options = 0;
    WriteArchives("4 0", "4 0", "");
  }
  void TearDown() override { CloseArchive(); }

  // data3.qz7 with every picture (but one left out) and its version text, data2.qz7 with its own.
  void WriteArchives(const std::string& version3, const std::string& version2, const std::string& leftOut) {
    std::vector<TestEntry> entries = {{"Data3\\ver.txt", version3, 0}};
    for (const char* name : kScenePictures) {
      // leftOut is a std::string, so this compares contents; an empty leftOut leaves no picture
      // out.
      if (name != leftOut) entries.push_back({std::string("Data3\\") + name + ".k12", Picture(WidthOf(name)), 1});
    }
    WriteBytes(folder.path() / "data3.qz7", ArchiveBytes(BuildTestArchive(entries)));
    // data2.qz7 holds only its own version text.
    WriteBytes(folder.path() / "data2.qz7", ArchiveBytes(BuildTestArchive({{"Data2\\ver.txt", version2, 0}})));
  }

  TempFolder folder{"kestrel_scenes"};
  plat::FakePlatform platform;
};

TEST_F(SceneLoadingTest, DataVersionsAndTheCommonFonts) {
  struct Case {
    const char* version3;
    const char* version2;
    int result;
    const char* message;  // a part of the box's text, or nullptr for no box
  };
  // Only the first number counts, and it must be 4: "4 77", a bare "4" and a 4 after spaces with
  // CRLF lines all pass. Failures are 3, 5, 44, text and empty input, each giving -1 and one box
  // of type 0 that names the failing archive.
  const Case cases[] = {
      {"4 0", "4 0", 0, nullptr},
      {"4 77", "4", 0, nullptr},
      {"  4\r\n1\r\n", "4 0", 0, nullptr},
      {"3 0", "4 0", -1, "data3.qz7 のLOADに失敗しました。\n又はバージョンが違います。"},
      {"5 0", "4 0", -1, "data3.qz7 のLOADに失敗しました。"},
      {"4 0", "3 1", -1, "data2.qz7 のLOADに失敗しました。"},
      {"version four", "4 0", -1, "data3.qz7 のLOADに失敗しました。"},
      {"", "4 0", -1, "data3.qz7 のLOADに失敗しました。"},
      {"4 0", "", -1, "data2.qz7 のLOADに失敗しました。"},
      {"44", "4 0", -1, "data3.qz7 のLOADに失敗しました。"},
  };
  for (const Case& c : cases) {
    WriteArchives(c.version3, c.version2, "");
    platform.boxes.clear();
    // Only the falf font is emptied between cases, so only its check shows that each passing case
    // really loaded again.
    g_falfFont.Release();
    EXPECT_EQ(CheckDataVersionsAndLoadFonts(), c.result) << c.version3 << " / " << c.version2;
    // The archive is closed whether the check passes or fails.
    EXPECT_FALSE(g_archive.IsOpen());
    if (c.message) {
      ASSERT_EQ(platform.boxes.size(), 1u) << c.version3;
      EXPECT_NE(platform.boxes[0].text.find(c.message), std::string::npos) << platform.boxes[0].text;
      EXPECT_EQ(platform.boxes[0].type, 0);
    } else {
      EXPECT_TRUE(platform.boxes.empty()) << c.version3;
      // After a passing check, falf comes from the base scene's picture, fnum and fkana from the
      // file screen's, and the cursor from the title's.
      EXPECT_EQ(Holds(g_falfFont), WidthOf("mati_falf"));
      EXPECT_EQ(Holds(g_fnumFont), WidthOf("sel_file_fnum"));
      EXPECT_EQ(Holds(g_fkanaFont), WidthOf("sel_file_fkana"));
      EXPECT_EQ(Holds(g_cursImage), WidthOf("title_curs"));
    }
  }
}

TEST_F(SceneLoadingTest, AMissingFontOrArchiveStopsTheStart) {
  // With sel_file_fkana missing, the font load fails and the archive is still closed afterwards.
  WriteArchives("4 0", "4 0", "sel_file_fkana");
  EXPECT_EQ(CheckDataVersionsAndLoadFonts(), -1);
  EXPECT_FALSE(g_archive.IsOpen());
  std::filesystem::remove(folder.path() / "data2.qz7");
  WriteArchives("4 0", "4 0", "");
  std::filesystem::remove(folder.path() / "data2.qz7");
  platform.boxes.clear();
  // With data2.qz7 gone, the start fails with a box saying that data2.qz7 cannot be found.
  EXPECT_EQ(CheckDataVersionsAndLoadFonts(), -1);
  ASSERT_FALSE(platform.boxes.empty());
  EXPECT_NE(platform.boxes[0].text.find("data2.qz7 が見つかりません"), std::string::npos);
}

TEST_F(SceneLoadingTest, EachLoaderFillsItsObjectsAndLeavesTheOthers) {
  // Each shared loader is run after the dungeon loader has filled every object; see
  // ExpectLoaderFillsItsObjects.
  for (const LoaderCase& c : SharedLoaderCases()) ExpectLoaderFillsItsObjects(c);
}

TEST_F(SceneLoadingTest, AMissingPictureFailsTheLoaderAndClosesTheArchive) {
  // The base loader fails when mati_help is missing; the title loader fails when data3.qz7 itself
  // is gone.
  WriteArchives("4 0", "4 0", "mati_help");
  EXPECT_EQ(LoadBaseImages(), -1);
  EXPECT_FALSE(g_archive.IsOpen());
  std::filesystem::remove(folder.path() / "data3.qz7");
  EXPECT_EQ(LoadTitleImages(), -1);
}

TEST_F(SceneLoadingTest, FreeSceneImagesKeepsTheFontsAndTheCursor) {
  ASSERT_EQ(LoadBaseImages(), 0);
  FreeSceneImages();
  // The five per-scene objects are emptied, while the cursor and fonts loaded by the base loader
  // stay.
  for (const CK12* image : {&g_sceneImage, &g_effectImage, &g_helpImage, &g_mboxImage, &g_mboxTImage}) {
    EXPECT_TRUE(image->Empty());
  }
  EXPECT_EQ(Holds(g_cursImage), WidthOf("mati_curs"));
  EXPECT_EQ(Holds(g_falfFont), WidthOf("mati_falf"));
}

TEST_F(SceneLoadingTest, TheSceneTakesItsPaletteFromItsCursor) {
  // The test pictures' palette 0 holds (c, 255 - c, 0) for colour c.
  ASSERT_EQ(LoadTitleImages(), 0);
  // Colour 100 of the test palette is (100, 155, 0), and the title scene's palette shows exactly
  // that.
  EXPECT_EQ(g_mainWindow.palette[100].r, 100);
  EXPECT_EQ(g_mainWindow.palette[100].g, 155);
  g_options = 0x08;  // brighter screen
  // The entry is zeroed first, so the value read afterwards must have been written by
  // ReloadBaseCursor.
  g_mainWindow.palette[100] = {0, 0, 0};
  ASSERT_EQ(ReloadBaseCursor(), 0);
  EXPECT_EQ(Holds(g_cursImage), WidthOf("mati_curs"));
  EXPECT_EQ(Holds(g_sceneImage), WidthOf("title"));  // frees nothing
  // With option 0x08 set, colour 100's red becomes 118 rather than 100.
  EXPECT_EQ(g_mainWindow.palette[100].r, 118);
  EXPECT_FALSE(g_archive.IsOpen());
}

TEST_F(SceneLoadingTest, TheDungeonTintsItsCursorsPaletteByTheTileSet) {
  // Tile sets 0 and 6 tint the same way, while tile set 1 below leaves colour 33 at its own value.
  for (int tileset : {0, 6}) {
    ASSERT_EQ(LoadDungeonImages(tileset), 0);
    // The palette is stored as triples, so entry i's red is at 3 * i, its green at 3 * i + 1 and
    // its blue at 3 * i + 2.
    const u8* palette = g_cursImage.Palette(0);
    EXPECT_EQ(palette[3 * 33], 36);        // red of colour 33: 33 x 110 / 100
    EXPECT_EQ(palette[3 * 33 + 1], 222);   // green unchanged
    EXPECT_EQ(palette[3 * 48], 48);        // multiples of 16 keep their colour
    EXPECT_EQ(palette[3 * 31], 31);        // below 32
    EXPECT_EQ(palette[3 * 224], 224);      // from 224 on
  }
  ASSERT_EQ(LoadDungeonImages(1), 0);
  EXPECT_EQ(g_cursImage.Palette(0)[3 * 33 + 2], 0);  // blue of 0 stays 0
  EXPECT_EQ(g_cursImage.Palette(0)[3 * 33], 33);
}

TEST(TintPalette, ClampsAndSkipsTheUntintedEntries) {
  u8 palette[768];
  for (int i = 0; i < 768; ++i) palette[i] = 240;
  // Every byte starts at 240. Red becomes 240 x 110 / 100 = 264 and is clamped to 255, green stays
  // 240 at 100, and blue becomes 240 x 105 / 100 = 252.
  TintPalette(palette, PaletteTint{110, 100, 105});
  EXPECT_EQ(palette[3 * 33], 255);
  EXPECT_EQ(palette[3 * 33 + 1], 240);
  EXPECT_EQ(palette[3 * 33 + 2], 252);
  // Entry 208 is a multiple of 16 and keeps its colour, while entry 223 is tinted.
  EXPECT_EQ(palette[3 * 208], 240);
  EXPECT_EQ(palette[3 * 223], 255);
}

TEST(ParseDataVersion, TheFirstNumberOfATerminatedCopy) {
  const char unterminated[3] = {'4', ' ', '7'};
  // Only the given length is read: with length 1, "4 7" gives 4.
  EXPECT_EQ(ParseDataVersion(unterminated, 1), 4);
  EXPECT_EQ(ParseDataVersion("x4", 2), -1);
  // A leading letter gives -1, a minus sign is accepted, and a null text gives -1.
  EXPECT_EQ(ParseDataVersion("-4 0", 4), -4);
  EXPECT_EQ(ParseDataVersion(nullptr, 0), -1);
}

}  // namespace
