// Dialog 103 of the launcher: four entries as radio buttons, the chosen entry's description, and
// the buttons that start it, open the manual or the makers' home page, or close the launcher.
#include "engine/dialog_texts.h"
#include "engine/edition.h"
#include "engine/home_page.h"
#include "engine/shell_open.h"
#include "engine/strings.h"
#include "launcher/launcher.h"
#include "platform/dialog.h"

// The dialog's working settings byte, with the entry index in bits 3..6. RunLauncherMenu copies it
// back out when the dialog ends.
u8 g_menuSelection = 0;
// The dialog's end code: 255 until a start succeeds, then 1.
u8 g_menuResult = 255;

namespace {

// Settings: where "公式サイトへ" (kHomePageAddress) and "ゲームマニュアル" lead.
constexpr const char* kManualAddress = "https://kestrelmoor.example/manual/";

// Radio ids 1000..1003 are written here as numbers. They must equal kFirstRadio plus the entry
// index and each entry's radioId.
plat::DialogTemplate LauncherTemplate() {
  using plat::ControlKind;
  plat::DialogTemplate t;
  t.id = kLauncherDialog;
  t.title = Cp932(g_edition.windowTitle);
  t.width = 560;
  t.height = 392;
  t.controls = {
      {-1, ControlKind::GroupBox, Cp932("< プレイするゲームの選択 （Lumenhold版） >"), 12, 10, 536, 84},
      {1000, ControlKind::RadioButton, Cp932(g_launcherEntries[0].radioText), 32, 36, 500, 22},
      {1001, ControlKind::RadioButton, Cp932(g_launcherEntries[1].radioText), 32, 62, 500, 22},
      {-1, ControlKind::GroupBox, Cp932("< その他 >"), 12, 102, 536, 84},
      {1002, ControlKind::RadioButton, Cp932(g_launcherEntries[2].radioText), 32, 128, 500, 22},
      {1003, ControlKind::RadioButton, Cp932(g_launcherEntries[3].radioText), 32, 154, 500, 22},
      {kStartButton, ControlKind::DefaultButton, Cp932("ゲーム開始"), 12, 318, 120, 30},
      {kManualButton, ControlKind::Button, Cp932("ゲームマニュアル"), 140, 318, 152, 30},
      {kDescription, ControlKind::TextBox, "", 12, 196, 536, 112},
      {kCloseButton, ControlKind::Button, Cp932("閉じる"), 428, 318, 120, 30},
      {kHomePageButton, ControlKind::Button, Cp932("公式サイトへ"), 300, 318, 120, 30},
      {-1, ControlKind::CentredStatic, Cp932(kMakersLine), 12, 362, 536, 20},
  };
  return t;
}

void ShowDescription(plat::DialogHandle dialog, int index) {
  plat::SetDialogItemText(dialog, kDescription, Cp932(g_launcherEntries[index].description));
}

// The first checked entry in entry order; entry 0 when none is checked.
int CheckedEntry(plat::DialogHandle dialog) {
  // Only the first g_menuEntryCount entries are looked at.
  for (int i = 0; i < g_menuEntryCount; ++i) {
    if (plat::IsDialogItemChecked(dialog, g_launcherEntries[i].radioId)) return i;
  }
  return 0;
}

void LauncherDialogProc(plat::DialogHandle dialog, const plat::DialogEvent& event) {
  switch (event.type) {
    case plat::DialogEventType::Init: {
      // RunLauncherMenu has already turned an index beyond the entries into 0, so the index here
      // always names an entry.
      const int index = MenuIndex(g_menuSelection);
      for (int i = 0; i < g_menuEntryCount; ++i) {
        // Exactly one radio button starts checked: the stored entry.
        plat::CheckDialogItem(dialog, g_launcherEntries[i].radioId, i == index);
      }
      ShowDescription(dialog, index);
      break;
    }
    case plat::DialogEventType::Close:
      // Closing the window ends the dialog with the current result, so a start made earlier still
      // makes RunLauncherMenu answer 1.
      plat::EndDialog(dialog, g_menuResult);
      break;
    case plat::DialogEventType::Command: {
      const int control = event.control;
      if (control >= kFirstRadio && control < kFirstRadio + g_menuEntryCount) {
        // Clicking a radio button only changes the description. The entry to start is read from
        // the checked state when the start button is pressed.
        ShowDescription(dialog, control - kFirstRadio);
      } else if (control == kStartButton) {
        const int index = CheckedEntry(dialog);
        // The working byte becomes the index alone, shifted into bits 3..6. For example, index 2
        // gives 0x10.
        g_menuSelection = static_cast<u8>(index << 3);
        // The dialog stays open after a start. A refused or failed start leaves the result
        // unchanged.
        if (StartLauncherEntry(index) == 1) g_menuResult = 1;
      } else if (control == kCloseButton) {
        // The close button resets the result to 255 even after a start, so RunLauncherMenu then
        // answers -1.
        g_menuResult = 255;
        plat::EndDialog(dialog, g_menuResult);
      } else if (control == kHomePageButton) {
        ShellOpen(kHomePageAddress);
      } else if (control == kManualButton) {
        ShellOpen(kManualAddress);
      }
      break;
    }
    case plat::DialogEventType::Message:
      break;
  }
}

}  // namespace

int RunLauncherMenu(u8* settingsByte) {
  u8 byte = *settingsByte;
  // An index beyond the entries falls back to entry 0; the other bits are kept.
  if (MenuIndex(byte) >= g_menuEntryCount) byte &= 0x87;
  g_menuSelection = byte;
  g_menuResult = 255;
  plat::RunDialog(LauncherTemplate(), &LauncherDialogProc);
  *settingsByte = g_menuSelection;
  // Read as i8, 255 becomes -1 and 1 stays 1.
  return static_cast<i8>(g_menuResult);
}
