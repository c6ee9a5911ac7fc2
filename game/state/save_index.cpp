#include "game/state/save_index.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/file.h"
#include "engine/paths.h"
#include "game/state/field_text.h"
#include "game/state/records.h"
#include "game/state/replace_file.h"
#include "game/state/save_failure.h"
#include "game/state/save_slot_file.h"

namespace {

constexpr u32 kIndexSize = sizeof(SaveIndexEntry) * kSaveSlots;

// The three entries of an index file; false, with the entries untouched, unless all 84 bytes
// could be read.
bool ReadWholeIndex(const std::string& path, SaveIndexEntry entries[3]) {
  File file;
  if (file.Open(path, 2) != 0) return false;
  u8 bytes[kIndexSize];
  u32 moved = 0;
  if (file.Read(bytes, kIndexSize, &moved) != 1 || moved != kIndexSize) return false;
  std::memcpy(entries, bytes, kIndexSize);
  return true;
}

// The entry the slot's save file gives: the name, hero choice and turn of *entry replaced, its
// other bytes kept. False when the file is missing or damaged.
bool EntryOfSaveFile(int slot, SaveImage* image, SaveIndexEntry* entry) {
  if (ReadSaveSlotFile(slot, image) != SaveFault::None) return false;
  FillSaveIndexEntry(entry, image->units[kHeroUnit], image->progress.turn);
  return true;
}

bool SameGame(const SaveIndexEntry& a, const SaveIndexEntry& b) {
  return FieldText(a.heroName) == FieldText(b.heroName) && a.heroChoice == b.heroChoice && a.turn == b.turn;
}

}  // namespace

int ReadSaveIndex(SaveIndexEntry entries[3]) { return ReadWholeIndex(MakeDataPath(kIndexName), entries) ? 0 : 1; }

int ReadOrRebuildSaveIndex(SaveIndexEntry entries[3]) {
  std::memset(entries, 0, sizeof(SaveIndexEntry) * kSaveSlots);
  const bool read = ReadSaveIndex(entries) == 0;
  std::unique_ptr<SaveImage> image(new (std::nothrow) SaveImage);
  if (!image) return read ? 0 : 1;
  if (!read) {
    for (int slot = 0; slot < kSaveSlots; ++slot) EntryOfSaveFile(slot, image.get(), &entries[slot]);
    return 1;
  }

  // A save interrupted between its two renames leaves the new save beside the old index, and the
  // new index still under its temporary name.
  SaveIndexEntry leftover[kSaveSlots];
  const bool haveLeftover = ReadWholeIndex(ReplacementPath(MakeDataPath(kIndexName)), leftover);
  int corrected = 0;
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    SaveIndexEntry& entry = entries[slot];
    SaveIndexEntry fromSave;
    if (entry.heroChoice != 0) {
      // The save is the truth where the entry disagrees with it.
      fromSave = entry;
      if (!EntryOfSaveFile(slot, image.get(), &fromSave) || SameGame(entry, fromSave)) continue;
    } else {
      // An empty entry beside a save is a deleted slot, unless the leftover index names that save.
      if (!haveLeftover || leftover[slot].heroChoice == 0) continue;
      fromSave = leftover[slot];
      if (!EntryOfSaveFile(slot, image.get(), &fromSave) || !SameGame(leftover[slot], fromSave)) continue;
    }
    entry = fromSave;
    corrected = 1;
  }
  return corrected;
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
