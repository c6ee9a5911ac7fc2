// Dialog 108, DATA SELECT: one of the used save slots.
#include "engine/dialogs.h"
#include "engine/edition.h"
#include "engine/strings.h"
#include "platform/dialog.h"

namespace {

// The slot buttons in slot order, and the mask bit that enables each.
constexpr int kSlotButtons[3] = {1013, 1001, 1005};
constexpr u8 kSlotBits[3] = {0x80, 0x40, 0x20};

// The buttons are stacked top to bottom in slot order, and each one starts disabled until Init
// enables it by the mask.
plat::DialogTemplate DataSelectTemplate() {
  using plat::ControlKind;
  plat::DialogTemplate t;
  t.id = 108;
  t.title = Cp932(g_edition.dataSelectDialogTitle);
  t.width = 340;
  t.height = 156;
  t.controls = {
      {-1, ControlKind::Static, Cp932("ゲームデータを選択して下さい"), 16, 14, 308, 20},
      {kSlotButtons[0], ControlKind::DefaultButton, "GAME DATA 1", 16, 44, 308, 28, true},
      {kSlotButtons[1], ControlKind::Button, "GAME DATA 2", 16, 80, 308, 28, true},
      {kSlotButtons[2], ControlKind::Button, "GAME DATA 3", 16, 116, 308, 28, true},
  };
  return t;
}

}  // namespace

int ShowDataSelectDialog(u8 enableMask) {
  // An empty mask answers -1 without showing the dialog.
  if (enableMask == 0) return -1;
  // The lambda writes the result by reference and it is read after RunDialog returns. It stays -1
  // when the dialog is cancelled or closed.
  int result = -1;
  const auto procedure = [&](plat::DialogHandle dialog, const plat::DialogEvent& event) {
    switch (event.type) {
      case plat::DialogEventType::Init:
        for (int slot = 0; slot < 3; ++slot) {
          // Bit 0x80 enables GAME DATA 1, 0x40 GAME DATA 2 and 0x20 GAME DATA 3.
          plat::EnableDialogItem(dialog, kSlotButtons[slot], (enableMask & kSlotBits[slot]) != 0);
        }
        break;
      case plat::DialogEventType::Close:
        plat::EndDialog(dialog, result);
        break;
      case plat::DialogEventType::Command:
        for (int slot = 0; slot < 3; ++slot) {
          if (event.control == kSlotButtons[slot]) result = slot;
        }
        // Other command ids leave the dialog open. Cancel ends it with -1.
        if (result != -1 || event.control == plat::kIdCancel) plat::EndDialog(dialog, result);
        break;
      case plat::DialogEventType::Message:
        break;
    }
  };
  plat::RunDialog(DataSelectTemplate(), procedure);
  return result;
}
