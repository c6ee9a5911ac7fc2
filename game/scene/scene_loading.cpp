/*
 * Loads each scene's pictures from the scene archive into the shared picture objects, and checks
 * the archives' data version at start-up. Every scene loader goes through LoadScene, which
 * releases the per-scene pictures, opens the archive, loads the listed pictures in order and
 * closes the archive whatever the result. Most loaders then apply scene palette 0 after a full
 * success. The dungeon loader tints the cursor picture's palette by tile set instead. The build
 * chooses the archive, path prefix and tint schemes at compile time.
 */
#include "game/scene/scene_loading.h"

#include <cstdio>
#include <string>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/display.h"
#include "engine/message_box.h"
#include "engine/strings.h"

namespace {

#if KESTREL_GAME == 1
// Game I keeps its scene pictures, fonts and first version text in data.qz7.
constexpr const char* kSceneArchive = "data.qz7";
constexpr const char* kPrefix = "Data\\";
constexpr const char* kVersionText = "Data\\ver.txt";
// Four tint schemes for game I; LoadDungeonImages picks one by tile set modulo their count.
constexpr PaletteTint kTints[] = {{120, 110, 110}, {100, 100, 120}, {100, 110, 110}, {100, 100, 100}};
#else
constexpr const char* kSceneArchive = "data3.qz7";
constexpr const char* kPrefix = "Data3\\";
constexpr const char* kVersionText = "Data3\\ver.txt";
// Six schemes in this build, the last three leaving colours unchanged.
constexpr PaletteTint kTints[] = {{110, 100, 100}, {100, 100, 110}, {100, 105, 105},
                                  {100, 100, 100}, {100, 100, 100}, {100, 100, 100}};
#endif
constexpr const char* kDungeonArchive = "data2.qz7";
constexpr const char* kDungeonVersionText = "Data2\\ver.txt";
// Both version texts must hold this as their first number.
constexpr int kRequiredVersion = 4;

struct PictureLoad {
  const char* name;
  CK12* image;
};

std::string PicturePath(const char* name) { return std::string(kPrefix) + name + ".k12"; }

// Loads the pictures from the open archive in order; -1 at the first failure.
int LoadPictures(std::initializer_list<PictureLoad> pictures) {
  for (const PictureLoad& p : pictures) {
    // A failure stops the list, so the pictures after the failed one are not loaded.
    if (LoadK12FromArchive(PicturePath(p.name).c_str(), *p.image, kSceneArchive) == -1) return -1;
  }
  return 0;
}

// Steps 1 to 3 of every scene loader, and the archive closed again.
int LoadScene(std::initializer_list<PictureLoad> pictures) {
  // Released before the archive is opened, so the old scene's pictures are gone even when loading
  // fails; fonts and cursor are replaced only when the list names them.
  FreeSceneImages();
  if (OpenArchive(kSceneArchive, false) == -1) return -1;
  const int result = LoadPictures(pictures);
  // Closed on success and on failure alike.
  CloseArchive();
  return result;
}

int LoadSceneWithPalette(std::initializer_list<PictureLoad> pictures) {
  if (LoadScene(pictures) == -1) return -1;
  ApplyScenePalette(0);
  return 0;
}

// Reads a version text; 0 when it is version 4, else -1 (with the message when the text was read
// but names another version).
int CheckVersionText(const char* path, const char* archiveName) {
  ByteBuffer text;
  if (ReadArchiveFile(path, text, archiveName) == -1) return -1;
  // The text is passed with its byte count because the archive's bytes carry no terminator.
  if (ParseDataVersion(reinterpret_cast<const char*>(text.data()), text.size()) == kRequiredVersion) {
    return 0;
  }
  // Also reached when the text holds no number, since ParseDataVersion then answers -1; a text
  // that could not be read returns earlier without the message.
  ShowMessageBox(0, archiveName + Cp932(" のLOADに失敗しました。\n又はバージョンが違います。"),
                 ProgramCaption());
  return -1;
}

}  // namespace

int ParseDataVersion(const char* text, u32 size) {
  // Read from a terminated copy: the archive's bytes end wherever the file ends.
  const std::string copy(text ? text : "", text ? size : 0);
  int version = 0, second = 0;
  // Only the first number counts; the second is read and ignored. "4 2" and "4" both give 4, while
  // empty or non-numeric text gives -1.
  if (std::sscanf(copy.c_str(), "%d %d", &version, &second) < 1) return -1;
  return version;
}

void TintPalette(u8* palette, const PaletteTint& tint) {
  const u32 percent[3] = {tint.red, tint.green, tint.blue};
  // Entries 0..31 and 224..255 keep their colours.
  for (int entry = 32; entry <= 223; ++entry) {
    // Skips 32, 48, ... 208.
    if (entry % 16 == 0) continue;
    for (int c = 0; c < 3; ++c) {
      // Each channel is scaled by its percentage and capped at 255: with red 120, a value of 200
      // becomes 240 and 230 gives 276, held at 255.
      const u32 v = palette[3 * entry + c] * percent[c] / 100;
      palette[3 * entry + c] = static_cast<u8>(v > 255 ? 255 : v);
    }
  }
}

void FreeSceneImages() {
  g_sceneImage.Release();
  g_effectImage.Release();
  g_helpImage.Release();
  g_mboxImage.Release();
  g_mboxTImage.Release();
}

int CheckDataVersionsAndLoadFonts() {
  // The scene archive stays open through the version check and font loading and is closed on both
  // paths.
  if (OpenArchive(kSceneArchive, false) == -1) return -1;
  if (CheckVersionText(kVersionText, kSceneArchive) == -1 ||
      LoadPictures({{"mati_falf", &g_falfFont},
                    {"sel_file_fnum", &g_fnumFont},
                    {"sel_file_fkana", &g_fkanaFont},
                    {"title_curs", &g_cursImage}}) == -1) {
    CloseArchive();
    return -1;
  }
  ApplyScenePalette(0);
  CloseArchive();
  // Checked last, after the scene archive is closed; when it fails, the fonts and cursor stay
  // loaded.
  return CheckVersionText(kDungeonVersionText, kDungeonArchive);
}

// The logo is loaded into the cursor picture object.
int LoadLogoImages() { return LoadSceneWithPalette({{"logo", &g_cursImage}}); }

int LoadTitleImages() {
  return LoadSceneWithPalette({{"title_curs", &g_cursImage}, {"title", &g_sceneImage}});
}

int LoadFileSelectImages() {
  return LoadSceneWithPalette({{"sel_file_curs", &g_cursImage},
                               {"sel_file_fkana", &g_fkanaFont},
                               {"sel_file_mbox", &g_mboxImage},
                               {"sel_file_mboxT", &g_mboxTImage},
                               {"sel_file", &g_sceneImage}});
}

int LoadSelectImages() {
  return LoadSceneWithPalette({{"select_curs", &g_cursImage},
                               {"select_falf", &g_falfFont},
                               {"select_fkana", &g_fkanaFont},
                               {"select_mbox", &g_mboxImage},
                               {"select_mboxT", &g_mboxTImage},
                               {"select", &g_sceneImage}});
}

int LoadBaseImages() {
  return LoadSceneWithPalette({{"mati_curs", &g_cursImage},
                               {"mati_fnum", &g_fnumFont},
                               {"mati_falf", &g_falfFont},
                               {"mati_fkana", &g_fkanaFont},
                               {"mati_mbox", &g_mboxImage},
                               {"mati_mboxT", &g_mboxTImage},
                               {"mati", &g_sceneImage},
                               {"mati_help", &g_helpImage}});
}

int LoadEndingImages() {
  return LoadSceneWithPalette({{"ending_curs", &g_cursImage},
                               {"ending_fnum", &g_fnumFont},
                               {"ending_falf", &g_falfFont},
                               {"ending_fkana", &g_fkanaFont},
                               {"ending", &g_sceneImage}});
}

int LoadDungeonImages(int tileset) {
  if (LoadScene({{"DG_curs", &g_cursImage},
                 {"DG_fnum", &g_fnumFont},
                 {"DG_falf", &g_falfFont},
                 {"DG_fkana", &g_fkanaFont},
                 {"DG_mbox", &g_mboxImage},
                 {"DG_mboxT", &g_mboxTImage},
                 {"DG", &g_sceneImage},
                 {"effect", &g_effectImage},
                 {"DG_text", &g_helpImage}}) == -1) {
    return -1;
  }
  K12Frame frame;
  // Only frame 0's palette is tinted, and only when that frame and its palette exist.
  if (g_cursImage.GetFrame(0, &frame)) {
    if (const u8* palette = g_cursImage.Palette(frame.palette)) {
      constexpr u32 kSchemes = sizeof kTints / sizeof kTints[0];
      // Palette answers a read-only pointer into fileImage; its offset from fileImage reaches the
      // same bytes through a writable pointer.
      u8* writable = g_cursImage.fileImage + (palette - g_cursImage.fileImage);
      TintPalette(writable, kTints[static_cast<u32>(tileset) % kSchemes]);
    }
  }
  return 0;
}

#if KESTREL_GAME == 1
int LoadStoryResources() {
  return LoadSceneWithPalette({{"story_curs", &g_cursImage}, {"story", &g_sceneImage}});
}
#endif

int ReloadBaseCursor() {
  // Bypasses LoadScene, so nothing is released first and no archive is opened here.
  if (LoadK12FromArchive(PicturePath("mati_curs").c_str(), g_cursImage, kSceneArchive) == -1) return -1;
  ApplyScenePalette(0);
  return 0;
}
