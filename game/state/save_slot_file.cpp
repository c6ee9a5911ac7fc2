/*
 * Maps a slot to its file in the data folder and reads the whole file into a buffer, refusing
 * files above kSaveFileLimit, before DecodeSaveFile unpacks it into the image. Each failing step
 * returns its own SaveFault.
 */
#include "game/state/save_slot_file.h"

#include <cstdio>

#include "engine/byte_buffer.h"
#include "engine/file.h"
#include "engine/paths.h"

std::string SaveSlotPath(int slot) {
  char name[32];
  // Slot 0 names k_save1.dat, because the number in the name is slot + 1.
  std::snprintf(name, sizeof name, "k_save%d.dat", slot + 1);
  return MakeDataPath(name);
}

SaveFault ReadSaveSlotFile(int slot, SaveImage* image) {
  File file;
  if (file.Open(SaveSlotPath(slot), 2) != 0) return SaveFault::Missing;
  const u32 size = file.Size();
  if (size > kSaveFileLimit) return SaveFault::TooLarge;
  ByteBuffer bytes;
  if (bytes.Alloc(size) != 0) return SaveFault::NoMemory;
  u32 moved = 0;
  if (file.Read(bytes.data(), size, &moved) != 1 || moved != size) return SaveFault::ReadFailed;
  // The size the system reported is not trusted: a file that still has bytes is too large.
  u8 more;
  if (file.Read(&more, 1, &moved) != 1) return SaveFault::ReadFailed;
  if (moved != 0) return SaveFault::TooLarge;
  file.Close();
  return DecodeSaveFile(bytes.data(), size, image);
}
