// Dialog 103, OPTION: the options byte at start-up.
#include <cstdio>
#include <string>

#include "engine/dialog_texts.h"
#include "engine/dialogs.h"
#include "engine/display.h"
#include "engine/edition.h"
#include "engine/input.h"
#include "engine/message_box.h"
#include "engine/options_byte.h"
#include "engine/strings.h"
#include "engine/window_zoom.h"
#include "platform/dialog.h"
#include "platform/keys.h"

namespace {

// Control ids of the check boxes. The command handler keeps the two zoom boxes from being checked
// together.
constexpr int kMusic = 1002;
constexpr int kEffects = 1003;
constexpr int kZoom3 = 1004;
constexpr int kBrighter = 1017;
constexpr int kZoom2 = 1018;
// Says why a zoom that this desktop cannot show whole is not taken (empty while the zoom fits).
constexpr int kZoomNote = 1019;

// The zoom note starts empty; ShowZoomNote fills it at Init and whenever a zoom box changes.
plat::DialogTemplate OptionTemplate() {
  using plat::ControlKind;
  plat::DialogTemplate t;
  t.id = 103;
  t.title = Cp932(g_edition.optionDialogTitle);
  t.width = 360;
  t.height = 290;
  t.controls = {
      {plat::kIdOk, ControlKind::DefaultButton, "OK", 136, 222, 88, 28},
      {kMusic, ControlKind::CheckBox, Cp932("曲を再生する"), 32, 42, 300, 22},
      {kEffects, ControlKind::CheckBox, Cp932("効果音を再生する"), 32, 68, 300, 22},
      {kZoom2, ControlKind::CheckBox, Cp932("ゲーム画面2倍（拡大表示）"), 32, 94, 300, 22},
      {kZoom3, ControlKind::CheckBox, Cp932("ゲーム画面3倍（拡大表示）"), 32, 120, 300, 22},
      {kBrighter, ControlKind::CheckBox, Cp932("ゲーム画面を明るくする"), 32, 146, 300, 22},
      {-1, ControlKind::Static, Cp932("チェックの付いた項目が有効になります"), 16, 14, 328, 20},
      {-1, ControlKind::CentredStatic, Cp932(kMakersLine), 16, 264, 328, 18},
      {kZoomNote, ControlKind::Static, "", 32, 174, 312, 40},
  };
  return t;
}

bool Checked(plat::DialogHandle dialog, int control) { return plat::IsDialogItemChecked(dialog, control); }

// The zoom the boxes ask for; when this desktop cannot show it whole, the note says which zoom the
// window will have instead. The box stays checked, and the byte keeps the choice for a larger
// desktop.
void ShowZoomNote(plat::DialogHandle dialog) {
  // If both boxes were checked, zoom 3 would win here. With neither checked, the zoom is 1.
  const int chosen = Checked(dialog, kZoom3) ? 3 : Checked(dialog, kZoom2) ? 2 : 1;
  const int shown = ZoomShown(chosen);
  std::string note;
  // While the chosen zoom fits, the note stays empty, which also wipes any earlier warning.
  if (shown != chosen) {
    char text[160];
    // The first %d is the chosen zoom and the second is the one shown.
    std::snprintf(text, sizeof text, Cp932("※この画面には%d倍が収まらない為、\n　%d倍で表示します。").c_str(),
                  chosen, shown);
    note = text;
  }
  plat::SetDialogItemText(dialog, kZoomNote, note);
}

// The byte as the boxes show it: bit 2 and bits 6 and 7 become 0.
u8 ByteFromBoxes(plat::DialogHandle dialog) {
  // Starting from 0 drops every bit that no box stands for.
  u8 byte = 0;
  if (Checked(dialog, kMusic)) byte |= OPT_MUSIC;
  if (Checked(dialog, kEffects)) byte |= OPT_SE;
  if (Checked(dialog, kZoom3)) byte |= OPT_ZOOM3;
  if (Checked(dialog, kBrighter)) byte |= OPT_BRIGHTEN;
  // Bit 0x10 is cleared before OPT_ZOOM2 is added.
  if (Checked(dialog, kZoom2)) byte = static_cast<u8>((byte & ~0x10) | OPT_ZOOM2);
  return byte;
}

}  // namespace

// byte is a working copy that the procedure edits by reference; it is written back after the
// dialog ends, whatever the result.
int ShowOptionDialog(u8* optionsByte) {
  u8 byte = *optionsByte;
  // Stays -1 unless OK completes, so closing the window or Cancel both give -1.
  int result = -1;
  const auto procedure = [&](plat::DialogHandle dialog, const plat::DialogEvent& event) {
    switch (event.type) {
      case plat::DialogEventType::Init: {
        plat::CheckDialogItem(dialog, kMusic, (byte & OPT_MUSIC) != 0);
        plat::CheckDialogItem(dialog, kEffects, (byte & OPT_SE) != 0);
        // Each zoom box is checked only when the whole OPT_ZOOM field equals that zoom's value.
        plat::CheckDialogItem(dialog, kZoom3, (byte & OPT_ZOOM) == OPT_ZOOM3);
        plat::CheckDialogItem(dialog, kBrighter, (byte & OPT_BRIGHTEN) != 0);
        plat::CheckDialogItem(dialog, kZoom2, (byte & OPT_ZOOM) == OPT_ZOOM2);
        ShowZoomNote(dialog);
        // Receives the version's length, which is not used here.
        int length = 0;
        plat::SetDialogTitle(dialog, ProgramCaption() + " Ver " + GetGameVersion(&length));
        break;
      }
      case plat::DialogEventType::Close:
        plat::EndDialog(dialog, result);
        break;
      case plat::DialogEventType::Command:
        switch (event.control) {
          case kZoom3:
            // Checking one zoom box unchecks the other. Unchecking a box leaves both off, which is
            // zoom 1.
            if (Checked(dialog, kZoom3)) plat::CheckDialogItem(dialog, kZoom2, false);
            ShowZoomNote(dialog);
            break;
          case kZoom2:
            if (Checked(dialog, kZoom2)) plat::CheckDialogItem(dialog, kZoom3, false);
            ShowZoomNote(dialog);
            break;
          case plat::kIdOk:
            byte = ByteFromBoxes(dialog);
            // The high bit of the key state means Ctrl is held at OK. Any nonzero answer to the
            // full-screen question breaks out without ending the dialog, so it stays open.
            if (GetKeyStateIfActive(plat::kKeyCtrl) & 0x8000) {
              if (ShowMessageBox(0x42, Cp932(kFullScreenQuestion), ProgramCaption()) != 0) break;
              // Full screen at zoom one, whichever zoom box was checked.
              byte = static_cast<u8>((byte & ~OPT_ZOOM) | 0x14);
            }
            result = 1;
            plat::EndDialog(dialog, result);
            break;
          case plat::kIdCancel:
            result = -1;
            plat::EndDialog(dialog, result);
            break;
          default:
            break;
        }
        break;
      case plat::DialogEventType::Message:
        break;
    }
  };
  // Blocks until the procedure calls EndDialog.
  plat::RunDialog(OptionTemplate(), procedure);
  *optionsByte = byte;
  // Only 1 (OK) or -1 is ever returned.
  return result == 1 ? 1 : -1;
}
