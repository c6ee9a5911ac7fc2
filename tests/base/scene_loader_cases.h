// The scene pictures for the loaders' tests, each told apart by the width of its frame 0, and every
// loader of the shared scenes with the objects it fills. Game II's and game I's tests share them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "game/scene/scene_loading.h"
#include "tests/engine/k12_builder.h"

inline const char* const kScenePictures[] = {
    "title_curs", "mati_falf", "sel_file_fnum", "sel_file_fkana", "logo", "title", "sel_file_curs",
    "sel_file_mbox", "sel_file_mboxT", "sel_file", "select_curs", "select_falf", "select_fkana",
    "select_mbox", "select_mboxT", "select", "mati_curs", "mati_fnum", "mati_fkana", "mati_mbox",
    "mati_mboxT", "mati", "mati_help", "ending_curs", "ending_fnum", "ending_falf", "ending_fkana",
    "ending", "DG_curs", "DG_fnum", "DG_falf", "DG_fkana", "DG_mbox", "DG_mboxT", "DG", "effect", "DG_text",
    "story_curs", "story"};

// Frame 0 of each picture is as wide as the picture's place in the list plus 1.
inline int WidthOf(const std::string& name) {
  for (int i = 0; i < static_cast<int>(std::size(kScenePictures)); ++i) {
    if (name == kScenePictures[i]) return i + 1;
  }
  return 0;
}

// A picture of one row; its palette 0 holds (c, 255 - c, 0) for colour c.
inline std::string Picture(int width) {
  const std::vector<u8> bytes =
      BuildK12({TestFrame{width, 1, std::vector<int>(static_cast<std::size_t>(width), 20), 0}});
  return std::string(bytes.begin(), bytes.end());
}

inline int Holds(const CK12& image) {
  K12Frame frame;
  return image.GetFrame(0, &frame) ? frame.width : 0;
}

struct LoaderCase {
  const char* loader;
  int (*load)();
  std::vector<std::pair<CK12*, const char*>> loads;  // object, the picture it holds after
};

inline std::vector<LoaderCase> SharedLoaderCases() {
  return {
      {"logo", LoadLogoImages, {{&g_cursImage, "logo"}}},
      {"title", LoadTitleImages, {{&g_cursImage, "title_curs"}, {&g_sceneImage, "title"}}},
      {"file select",
       LoadFileSelectImages,
       {{&g_cursImage, "sel_file_curs"}, {&g_fkanaFont, "sel_file_fkana"}, {&g_mboxImage, "sel_file_mbox"},
        {&g_mboxTImage, "sel_file_mboxT"}, {&g_sceneImage, "sel_file"}}},
      {"select",
       LoadSelectImages,
       {{&g_cursImage, "select_curs"}, {&g_falfFont, "select_falf"}, {&g_fkanaFont, "select_fkana"},
        {&g_mboxImage, "select_mbox"}, {&g_mboxTImage, "select_mboxT"}, {&g_sceneImage, "select"}}},
      {"base",
       LoadBaseImages,
       {{&g_cursImage, "mati_curs"}, {&g_fnumFont, "mati_fnum"}, {&g_falfFont, "mati_falf"},
        {&g_fkanaFont, "mati_fkana"}, {&g_mboxImage, "mati_mbox"}, {&g_mboxTImage, "mati_mboxT"},
        {&g_sceneImage, "mati"}, {&g_helpImage, "mati_help"}}},
      {"ending",
       LoadEndingImages,
       {{&g_cursImage, "ending_curs"}, {&g_fnumFont, "ending_fnum"}, {&g_falfFont, "ending_falf"},
        {&g_fkanaFont, "ending_fkana"}, {&g_sceneImage, "ending"}}},
      {"dungeon",
       [] { return LoadDungeonImages(2); },
       {{&g_cursImage, "DG_curs"}, {&g_fnumFont, "DG_fnum"}, {&g_falfFont, "DG_falf"}, {&g_fkanaFont, "DG_fkana"},
        {&g_mboxImage, "DG_mbox"}, {&g_mboxTImage, "DG_mboxT"}, {&g_sceneImage, "DG"}, {&g_effectImage, "effect"},
        {&g_helpImage, "DG_text"}}},
  };
}

// Runs the loader after the dungeon's loader has filled every object: the objects the loader names
// hold its pictures, the other per-scene objects are freed, the rest keep what they held, and the
// archive is closed again.
inline void ExpectLoaderFillsItsObjects(const LoaderCase& c) {
  CK12* const all[] = {&g_sceneImage, &g_cursImage, &g_fnumFont, &g_falfFont, &g_fkanaFont,
                       &g_mboxImage,  &g_mboxTImage, &g_helpImage, &g_effectImage};
  const CK12* const perScene[] = {&g_sceneImage, &g_effectImage, &g_helpImage, &g_mboxImage, &g_mboxTImage};
  ASSERT_EQ(LoadDungeonImages(0), 0);
  std::vector<int> before;
  for (CK12* image : all) before.push_back(Holds(*image));
  ASSERT_EQ(c.load(), 0) << c.loader;
  EXPECT_FALSE(g_archive.IsOpen()) << c.loader;
  for (std::size_t i = 0; i < std::size(all); ++i) {
    int expected = before[i];
    for (const CK12* p : perScene) {
      if (p == all[i]) expected = 0;  // freed by the loader
    }
    for (const auto& [image, name] : c.loads) {
      if (image == all[i]) expected = WidthOf(name);
    }
    EXPECT_EQ(Holds(*all[i]), expected) << c.loader << ", object " << i;
  }
}
