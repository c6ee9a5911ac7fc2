// The pictures of each scene, loaded into the shared picture objects, and the start-up check of the
// archives' data version with the common fonts.
#pragma once

#include "engine/types.h"

// Checks the version texts of the archives and loads the common fonts and the title cursor; 0, or -1
// (after a message when a version is wrong).
int CheckDataVersionsAndLoadFonts();
// Releases the five per-scene pictures; fonts and cursor keep theirs.
void FreeSceneImages();

// Each frees the per-scene pictures, loads its own and takes the palette of its cursor; 0 or -1.
int LoadLogoImages();
int LoadTitleImages();
int LoadFileSelectImages();
int LoadSelectImages();
int LoadBaseImages();
int LoadEndingImages();
// Tints the palette of the new cursor picture by the tile set (game I: by the dungeon's area)
// instead of applying it; the caller applies it (with the green ramp).
int LoadDungeonImages(int tileset);
#if KESTREL_GAME == 1
// Game I's opening story: its cursor and its scroll pictures.
int LoadStoryResources();
#endif
// The base's cursor again, and its palette (after the system dialog); frees nothing.
int ReloadBaseCursor();

// The data version a version text holds: its first number, or -1 when it holds none.
int ParseDataVersion(const char* text, u32 size);
// Percentages of red, green and blue by which a dungeon's tile set tints the palette.
struct PaletteTint {
  u32 red, green, blue;
};
// Tints palette entries 32..223 that are not multiples of 16, in place.
void TintPalette(u8* palette768, const PaletteTint& tint);
