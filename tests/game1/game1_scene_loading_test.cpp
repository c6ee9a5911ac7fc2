// Game I's pictures come from data.qz7 under "Data\" (it has no data3.qz7), its version check reads
// data.qz7 and data2.qz7, its opening story has a loader of its own, and its dungeons tint the
// palette by their area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/paths.h"
#include "game/scene/scene_loading.h"
#include "game/state/records.h"
#include "platform/fake/fake_platform.h"
#include "tests/base/scene_loader_cases.h"
#include "tests/engine/archive_builder.h"

namespace {

// Where the one-frame test pictures keep their palette: after the header, the count and the
// frame's offset.
constexpr std::size_t kPaletteOffset = 12;

class Game1SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    g_programFolder = folder.path().string() + "/";
    for (CK12* image : {&g_sceneImage, &g_cursImage, &g_fnumFont, &g_falfFont, &g_fkanaFont, &g_mboxImage,
                        &g_mboxTImage, &g_helpImage, &g_effectImage}) {
      image->Release();
    }
    g_options = 0;
    WriteArchives("4 0", "4 0");
  }
  void TearDown() override { CloseArchive(); }

  // data.qz7 with every picture under "Data\" and its version text, data2.qz7 with its own; no
  // data3.qz7 at all.
  void WriteArchives(const std::string& version, const std::string& version2) {
    std::vector<TestEntry> entries = {{"Data\\ver.txt", version, 0}};
    for (const char* name : kScenePictures) {
      std::string bytes = Picture(WidthOf(name));
      if (std::string(name) == "DG_curs") {
        for (int c = 0; c < 256; ++c) bytes[kPaletteOffset + 3 * c + 2] = 100;
      }
      entries.push_back({std::string("Data\\") + name + ".k12", bytes, 1});
    }
    WriteBytes(folder.path() / "data.qz7", ArchiveBytes(BuildTestArchive(entries)));
    WriteBytes(folder.path() / "data2.qz7", ArchiveBytes(BuildTestArchive({{"Data2\\ver.txt", version2, 0}})));
  }

  TempFolder folder{"kestrel_game1_scenes"};
  plat::FakePlatform platform;
};

TEST_F(Game1SceneLoading, VersionsOfDataAndData2AndTheFontsFromData) {
  struct Case {
    const char* version;
    const char* version2;
    int result;
    const char* message;  // the box's text, or nullptr for none
  };
  const Case cases[] = {
      {"4 0", "4 9", 0, nullptr},
      {"3 0", "4 0", -1, "data.qz7 のLOADに失敗しました。\n又はバージョンが違います。"},
      {"4 0", "5 0", -1, "data2.qz7 のLOADに失敗しました。\n又はバージョンが違います。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version + std::string(" / ") + c.version2);
    WriteArchives(c.version, c.version2);
    platform.boxes.clear();
    EXPECT_EQ(CheckDataVersionsAndLoadFonts(), c.result);
    EXPECT_FALSE(g_archive.IsOpen());
    if (c.message) {
      ASSERT_EQ(platform.boxes.size(), 1u);
      EXPECT_EQ(platform.boxes[0].text, c.message);
    } else {
      EXPECT_TRUE(platform.boxes.empty());
      EXPECT_EQ(Holds(g_falfFont), WidthOf("mati_falf"));
      EXPECT_EQ(Holds(g_fnumFont), WidthOf("sel_file_fnum"));
      EXPECT_EQ(Holds(g_fkanaFont), WidthOf("sel_file_fkana"));
      EXPECT_EQ(Holds(g_cursImage), WidthOf("title_curs"));
    }
  }
  // Without data.qz7 the start stops with the archive's own not-found box.
  std::filesystem::remove(folder.path() / "data.qz7");
  platform.boxes.clear();
  EXPECT_EQ(CheckDataVersionsAndLoadFonts(), -1);
  ASSERT_FALSE(platform.boxes.empty());
  EXPECT_NE(platform.boxes[0].text.find("data.qz7"), std::string::npos);
}

TEST_F(Game1SceneLoading, EachLoaderReadsItsPicturesFromData) {
  std::vector<LoaderCase> cases = SharedLoaderCases();
  cases.push_back({"story", LoadStoryResources, {{&g_cursImage, "story_curs"}, {&g_sceneImage, "story"}}});
  for (const LoaderCase& c : cases) ExpectLoaderFillsItsObjects(c);
  ASSERT_EQ(ReloadBaseCursor(), 0);
  EXPECT_EQ(Holds(g_cursImage), WidthOf("mati_curs"));
  EXPECT_FALSE(g_archive.IsOpen());
}

TEST_F(Game1SceneLoading, TheDungeonTintsByItsAreaModFour) {
  // The test pictures' palette 0 holds (c, 255 - c, 0) for colour c; DG_curs gets blue 100 in
  // every entry, so colour 100 shows the three percentages: (100 x red%, 155 x green%, blue%).
  struct Case {
    int area;
    int red, green, blue;
  };
  const Case cases[] = {
      {0, 120, 170, 110}, {1, 100, 155, 120}, {2, 100, 170, 110}, {3, 100, 155, 100},
      {5, 100, 155, 120},  // as area 1
      {6, 100, 170, 110},  // as area 2: game II's six schemes are not game I's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    ASSERT_EQ(LoadDungeonImages(c.area), 0);
    const u8* palette = g_cursImage.Palette(0);
    EXPECT_EQ(palette[3 * 100], c.red);
    EXPECT_EQ(palette[3 * 100 + 1], c.green);
    EXPECT_EQ(palette[3 * 100 + 2], c.blue);
    EXPECT_EQ(palette[3 * 96 + 2], 100);   // multiples of 16 keep their colour
    EXPECT_EQ(palette[3 * 230 + 2], 100);  // from 224 on
  }
}

}  // namespace
