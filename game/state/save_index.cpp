#include "game/state/save_index.h"

#include <cstring>
#include <memory>
#include <new>

#include "engine/file.h"
#include "engine/paths.h"
#include "game/state/field_text.h"
#include "game/state/records.h"
#include "game/state/replace_file.h"
#include "game/state/save_failure.h"
#include "game/state/save_slot_file.h"

namespace {

constexpr u32 kIndexSize = sizeof(SaveIndexEntry) * kSaveSlots;

}  // namespace

int ReadSaveIndex(SaveIndexEntry entries[3]) {
  File file;
  if (file.Open(MakeDataPath(kIndexName), 2) != 0) return 1;
  u8 bytes[kIndexSize];
  u32 moved = 0;
  if (file.Read(bytes, kIndexSize, &moved) != 1) return 1;
  std::memcpy(entries, bytes, moved);
  return 0;
}

int ReadOrRebuildSaveIndex(SaveIndexEntry entries[3]) {
  std::memset(entries, 0, sizeof(SaveIndexEntry) * kSaveSlots);
  if (ReadSaveIndex(entries) == 0) return 0;
  std::memset(entries, 0, sizeof(SaveIndexEntry) * kSaveSlots);
  std::unique_ptr<SaveImage> image(new (std::nothrow) SaveImage);
  if (!image) return 1;
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    if (ReadSaveSlotFile(slot, image.get()) != SaveFault::None) continue;
    FillSaveIndexEntry(&entries[slot], image->units[kHeroUnit], image->progress.turn);
  }
  return 1;
}

void FillSaveIndexEntry(SaveIndexEntry* entry, const UnitRecord& hero, u32 turn) {
  std::memset(entry->heroName, 0, sizeof entry->heroName);
  CopyField(entry->heroName, hero.name);
  entry->heroChoice = static_cast<u8>(hero.personality + 1);
  entry->turn = turn;
}

void FillSaveIndexEntry(SaveIndexEntry* entry) { FillSaveIndexEntry(entry, g_units[kHeroUnit], g_progress.turn); }

int WriteSaveIndex(SaveIndexEntry entries[3], int slot) {
  if (slot >= 0 && slot < kSaveSlots) FillSaveIndexEntry(&entries[slot]);
  if (ReplaceFile(MakeDataPath(kIndexName), {{entries, kIndexSize}}) != 0) {
    ShowSaveFailure();
    return 1;
  }
  return 0;
}

int ClearSaveIndexEntry(int slot) {
  SaveIndexEntry entries[kSaveSlots];
  ReadOrRebuildSaveIndex(entries);
  if (slot >= 0 && slot < kSaveSlots) {
    std::memset(entries[slot].heroName, 0, sizeof entries[slot].heroName);
    entries[slot].heroChoice = 0;
    entries[slot].turn = 0;
  }
  return WriteSaveIndex(entries, -1);
}
