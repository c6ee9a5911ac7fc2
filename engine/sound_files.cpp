// Sound files from the archives: the 43 effects at start-up, and any one file into a slot.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/archive.h"
#include "engine/edition.h"
#include "engine/sound.h"

namespace {

void EffectName(char* out, std::size_t capacity, int effect, const char* extension) {
  std::snprintf(out, capacity, "%s%s%02d.%s", "Data\\", "se", effect, extension);
}

bool IsOggName(const char* name) {
  const std::size_t length = std::strlen(name);
  return length > 0 && (name[length - 1] == 'g' || name[length - 1] == 'G');
}

}  // namespace

int LoadSound(int slot, const char* name, const char* archiveName) {
  if (slot < 0 || slot >= kSoundSlots) return -1;
  const bool openedHere = !g_archive.IsOpen();
  if (openedHere && OpenArchive(archiveName, true) == -1) return -1;
  u8* image = nullptr;
  u32 size = 0;
  const int read = g_archive.ReadFile(name, &image, &size);
  if (openedHere) CloseArchive();
  if (read != kArchiveReadOk) return -1;
  if (IsOggName(name)) {
    const u32 loaded = LoadOggIntoSlot(slot, image, size, 2);
    std::free(image);
    return loaded == 0 ? -1 : 0;
  }
  return LoadWavIntoSlot(slot, image, size);
}

int LoadSoundEffect(int slot, int effect) {
  // Without an open archive the .wav name is looked for in the fallback archive, which is opened
  // for the call: a closed archive holds no entry, and every effect would be asked as .ogg.
  const bool openedHere = !g_archive.IsOpen();
  if (openedHere && OpenArchive(g_edition.effectArchive, true) == -1) return -1;
  char name[32];
  EffectName(name, sizeof name, effect, "wav");
  if (g_archive.FindEntry(name) < 0) EffectName(name, sizeof name, effect, "ogg");
  const int result = LoadSound(slot, name, g_edition.effectArchive);
  if (openedHere) CloseArchive();
  return result;
}

int LoadAllSe() {
  if (OpenArchive("data.qz7", false) == -1) return -1;
  int result = 0;
  for (int effect = 0; effect < kSoundEffects && result != -1; ++effect) {
    result = LoadSoundEffect(effect, effect);
  }
  CloseArchive();
  return result;
}
