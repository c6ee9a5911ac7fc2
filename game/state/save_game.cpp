#include "game/state/save_game.h"

#include <memory>
#include <new>

#include "engine/byte_buffer.h"
#include "engine/mem_fail.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "game/state/new_game.h"
#include "game/state/play_time.h"
#include "game/state/records.h"
#include "game/state/replace_file.h"
#include "game/state/save_failure.h"
#include "game/state/save_index.h"
#include "game/state/save_slot_file.h"
#include "game/state/validate_state.h"

namespace {

bool SlotInRange(int slot) { return slot >= 0 && slot < kSaveSlots; }

std::unique_ptr<SaveImage> NewImage() {
  std::unique_ptr<SaveImage> image(new (std::nothrow) SaveImage);
  if (!image) NoteAllocFailure();
  return image;
}

// Both new files are written and on the disk before either replaces its old one, so that a failed
// write leaves the save and the index as they were. The save takes its name first: a program
// stopped between the two renames leaves the new save beside the old index and the new index under
// its temporary name, from which reading the index recovers the entry (ReadOrRebuildSaveIndex).
int WriteSaveAndIndex(int slot, const ByteBuffer& file, u32 size, const SaveIndexEntry entries[3]) {
  const std::string savePath = SaveSlotPath(slot);
  const std::string indexPath = MakeDataPath(kIndexName);
  if (WriteReplacement(savePath, {{file.data(), size}}) != 0) return 1;
  if (WriteReplacement(indexPath, {{entries, sizeof(SaveIndexEntry) * kSaveSlots}}) != 0) {
    DiscardReplacement(savePath);
    return 1;
  }
  if (CommitReplacement(savePath) != 0) {
    DiscardReplacement(indexPath);
    return 1;
  }
  return CommitReplacement(indexPath);
}

}  // namespace

int SaveGame(int slot) {
  if (!SlotInRange(slot)) {
    ShowSaveFailure();
    return 1;
  }
  UpdatePlayTime();
  g_progress.slot = static_cast<u8>(slot);
  g_progress.inUse = 1;

  std::unique_ptr<SaveImage> image = NewImage();
  if (!image) return -1;
  BuildSaveImage(image.get());
  const u8 seed = static_cast<u8>(g_random.Mod(256));
  ByteBuffer file;
  const i64 size = EncodeSaveFile(*image, seed, &file);
  if (size < 0) return -1;

  SaveIndexEntry entries[kSaveSlots];
  ReadOrRebuildSaveIndex(entries);
  FillSaveIndexEntry(&entries[slot]);
  if (WriteSaveAndIndex(slot, file, static_cast<u32>(size), entries) != 0) {
    ShowSaveFailure();
    return 1;
  }
  return 0;
}

int LoadGame(int slot) {
  SaveFault fault;
  return LoadGameWithFault(slot, &fault);
}

int LoadGameWithFault(int slot, SaveFault* fault) {
  *fault = SaveFault::Missing;
  if (!SlotInRange(slot)) return 1;
  const u8 options = g_options;
  ResetGameState(slot);

  std::unique_ptr<SaveImage> image = NewImage();
  if (!image) {
    *fault = SaveFault::NoMemory;
    return -1;
  }
  *fault = ReadSaveSlotFile(slot, image.get());
  if (*fault == SaveFault::NoMemory) return -1;
  if (*fault != SaveFault::None) return 1;

  ApplySaveImage(*image);
  g_progress.slot = static_cast<u8>(slot);
  g_options = options;

  // The index is not consulted: where it disagrees with the save, the save is the truth.
  if (ValidateLoadedState() != 0) {
    *fault = SaveFault::InvalidState;
    return 1;
  }
  *fault = SaveFault::None;
  return 0;
}
