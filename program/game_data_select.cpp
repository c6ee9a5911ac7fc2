/*
 * Picks a save slot and loads it. Slots whose index entry has a hero choice are offered; a single
 * used slot is taken without asking, and none is reported.
 */
#include "engine/command_line.h"
#include "engine/dialogs.h"
#include "engine/message_box.h"
#include "engine/strings.h"
#include "game/base/save_slot_scene.h"
#include "game/state/save_index.h"

int SelectAndLoadGameData() {
  // A damaged or missing index does not hide the saves beside it.
  SaveIndexEntry entries[3];
  ReadOrRebuildSaveIndex(entries);
  u8 mask = 0;
  int used = 0;
  int onlySlot = -1;
  for (int slot = 0; slot < 3; ++slot) {
    if (entries[slot].heroChoice != 0) {
      // Slot 0 sets bit 0x80 and slot 2 sets bit 0x20; the dialog gets this mask.
      mask |= static_cast<u8>(0x80 >> slot);
      ++used;
      onlySlot = slot;
    }
  }
  if (used == 0) {
    ShowMessageBox(0, Cp932("ゲームデータがありません！"), ProgramCaption());
    return -1;
  }
  const int slot = used == 1 ? onlySlot : ShowDataSelectDialog(mask);
  if (slot == -1) return -1;
  return LoadGameFromSlot(slot);
}
