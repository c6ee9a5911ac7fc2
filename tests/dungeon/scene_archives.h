// The archives the dungeon scene loads, built for tests: data3.qz7 (game II) and data.qz7 (game I)
// with the scene's pictures, and data2.qz7 with the tile sheets, the team's and the monsters' sprite sets, each a tiny picture.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/engine/archive_builder.h"

inline std::string TinyDungeonPicture() {
  const std::vector<u8> bytes = BuildK12({TestFrame{8, 8, std::vector<int>(64, 40), 0}});
  return std::string(bytes.begin(), bytes.end());
}

// The scene's pictures in the archive of the game's scenes (game II: data3.qz7 under Data3\,
// game I: data.qz7 under Data\).
inline void WriteDungeonScenePictures(const std::filesystem::path& archive, const std::string& prefix) {
  std::vector<TestEntry> scene;
  for (const char* name : {"DG_curs", "DG_fnum", "DG_falf", "DG_fkana", "DG_mbox", "DG_mboxT", "DG", "effect",
                           "DG_text"})
    scene.push_back({prefix + name + ".k12", TinyDungeonPicture(), 1});
  WriteBytes(archive, ArchiveBytes(BuildTestArchive(scene)));
}

inline void WriteDungeonSceneArchives(const std::filesystem::path& folder) {
  WriteDungeonScenePictures(folder / "data3.qz7", "Data3\\");
  WriteDungeonScenePictures(folder / "data.qz7", "Data\\");
  std::vector<TestEntry> sprites;
  char path[32];
  for (int t = 1; t <= 6; ++t) std::snprintf(path, sizeof path, "Data2\\DG_tip%02d.k12", t), sprites.push_back({path, TinyDungeonPicture(), 1});
  for (int c = 1; c <= 8; ++c) std::snprintf(path, sizeof path, "Data2\\chr%02d.k12", c), sprites.push_back({path, TinyDungeonPicture(), 1});
  for (int m = 1; m <= 47; ++m) std::snprintf(path, sizeof path, "Data2\\m%02d.k12", m), sprites.push_back({path, TinyDungeonPicture(), 1});
  WriteBytes(folder / "data2.qz7", ArchiveBytes(BuildTestArchive(sprites)));
}
