// Dialog 104, SYSTEM and NETWORK TRADE: the options that can change during play, quitting, the
// party export and the start of a trade.
#include <cstring>
#include <string_view>

#include "engine/command_line.h"
#include "engine/dialog_texts.h"
#include "engine/dialogs.h"
#include "engine/edition.h"
#include "engine/message_box.h"
#include "engine/options_byte.h"
#include "engine/strings.h"
#include "game/state/party_export.h"
#include "game/state/records.h"
#include "game/trade/trade_session.h"
#include "platform/dialog.h"
#include "program/system_dialog.h"

// Keeps the last address typed for Connect and shows it again at the next Init, so a refused
// address can be corrected rather than retyped.
char g_partnerAddressText[17] = {};

namespace {

// Control ids of the dialog's items; kIdOk and kIdCancel come from the platform, and -1 marks
// items that send no command.
constexpr int kAddress = 1000;
constexpr int kWaitForPartner = 1001;
constexpr int kMusic = 1002;
constexpr int kEffects = 1003;
constexpr int kBrighter = 1004;
constexpr int kConnect = 1005;
constexpr int kQuit = 1006;
constexpr int kExport = 1020;

constexpr const char* kRouterNote =
    "※ルータをご利用の方で「接続待ち」を行う場合は、ルータの設定を変更する必要があります"
    "（詳しくはオンラインマニュアルを参照して下さい）";

// Builds the 480x408 layout each time the dialog opens; Cancel, not OK, is the default button.
plat::DialogTemplate SystemTemplate() {
  using plat::ControlKind;
  plat::DialogTemplate t;
  t.id = 104;
  t.title = Cp932(g_edition.windowTitle);
  t.width = 480;
  t.height = 408;
  t.controls = {
      {kQuit, ControlKind::Button, Cp932("ゲームを中断する"), 12, 12, 222, 28},
      {kExport, ControlKind::Button, Cp932("詳細部隊リストを出力(.htm)"), 246, 12, 222, 28},
      {-1, ControlKind::GroupBox, "Game Option", 12, 52, 456, 112},
      {kMusic, ControlKind::CheckBox, Cp932("曲を再生する"), 28, 76, 280, 22},
      {kEffects, ControlKind::CheckBox, Cp932("効果音を再生する"), 28, 102, 280, 22},
      {kBrighter, ControlKind::CheckBox, Cp932("ゲーム画面を明るくする"), 28, 128, 280, 22},
      {plat::kIdOk, ControlKind::Button, "OK", 356, 78, 96, 26},
      {plat::kIdCancel, ControlKind::DefaultButton, Cp932("ｷｬﾝｾﾙ"), 356, 118, 96, 26},
      {-1, ControlKind::GroupBox, "Network Trade", 12, 174, 456, 202},
      {kWaitForPartner, ControlKind::Button, Cp932("接続されるのを待つ"), 28, 198, 424, 26},
      {kConnect, ControlKind::Button, Cp932("「相手のIPアドレス」へ接続する"), 28, 234, 424, 26},
      {-1, ControlKind::Static, Cp932("相手のIPアドレス："), 28, 274, 150, 20},
      {kAddress, ControlKind::Edit, "", 180, 271, 180, 24},
      {-1, ControlKind::Static, Cp932(kRouterNote), 28, 306, 424, 62},
      {-1, ControlKind::CentredStatic, Cp932(kMakersLine), 12, 384, 456, 18},
  };
  return t;
}

// The trade's own name is the hero's.
void TakeHeroNameForTrade() {
  // Unit 1's name is measured with its array's size as the bound before copying, so a name that
  // fills the array is still taken whole.
  const char* name = g_units[1].name;
  CopyBounded(g_playerName, kPlayerNameMax + 1, std::string_view(name, BoundedLength(name, sizeof g_units[1].name)));
}

}  // namespace

int ShowSystemDialog(u8* optionsByte) {
  TakeHeroNameForTrade();
  // The options are edited in a copy that is written back after the dialog ends, whatever the
  // answer; only OK changes it.
  u8 byte = *optionsByte;
  // result starts at -1, so closing the window ends the dialog as a cancel.
  int result = -1;
  const auto procedure = [&](plat::DialogHandle dialog, const plat::DialogEvent& event) {
    if (event.type == plat::DialogEventType::Init) {
      plat::CheckDialogItem(dialog, kMusic, (byte & OPT_MUSIC) != 0);
      plat::CheckDialogItem(dialog, kEffects, (byte & OPT_SE) != 0);
      plat::CheckDialogItem(dialog, kBrighter, (byte & OPT_BRIGHTEN) != 0);
      // An empty saved address leaves the edit as the template made it.
      if (g_partnerAddressText[0] != '\0') plat::SetDialogItemText(dialog, kAddress, g_partnerAddressText);
      return;
    }
    if (event.type == plat::DialogEventType::Close) {
      plat::EndDialog(dialog, result);
      return;
    }
    if (event.type != plat::DialogEventType::Command) return;
    switch (event.control) {
      case plat::kIdOk:
        // Only the three option bits are cleared and rebuilt from the boxes; every other bit of
        // the byte is kept.
        byte &= static_cast<u8>(~(OPT_MUSIC | OPT_SE | OPT_BRIGHTEN));
        if (plat::IsDialogItemChecked(dialog, kMusic)) byte |= OPT_MUSIC;
        if (plat::IsDialogItemChecked(dialog, kEffects)) byte |= OPT_SE;
        if (plat::IsDialogItemChecked(dialog, kBrighter)) byte |= OPT_BRIGHTEN;
        result = 1;
        plat::EndDialog(dialog, result);
        break;
      case plat::kIdCancel:
        result = -1;
        plat::EndDialog(dialog, result);
        break;
      case kQuit:
        result = -2;
        plat::EndDialog(dialog, result);
        break;
      case kExport:
        // A failed export answers -1, the same as Cancel, so ActOnSystemDialogAnswer opens no
        // page.
        result = ExportPartyHtml(g_progress.slot) == 1 ? 3 : -1;
        plat::EndDialog(dialog, result);
        break;
      case kWaitForPartner:
        result = 2;
        plat::EndDialog(dialog, result);
        // EndDialog comes first, so the answer 2 is set before the trade session starts;
        // ActOnSystemDialogAnswer then returns 1.
        StartTradeHost();
        break;
      case kConnect: {
        // The limit passed is one less than the buffer, which leaves room for the terminator in
        // the copy below.
        const std::string address = plat::GetDialogItemText(dialog, kAddress, sizeof g_partnerAddressText - 1);
        CopyBounded(g_partnerAddressText, sizeof g_partnerAddressText, address);
        // The address is kept even when it is refused, so the next opening of the dialog shows the
        // mistyped text.
        if (address.empty() || CheckIpAddressText(g_partnerAddressText) != 0) {
          // The dialog stays open, and a trade is reported only once one goes ahead.
          ShowMessageBox(0, Cp932(kInputErrorText), Cp932(kInputErrorCaption));
          break;
        }
        result = 2;
        plat::EndDialog(dialog, result);
        StartTradeClient(g_partnerAddressText);
        break;
      }
      default:
        break;
    }
  };
  // RunDialog returns after EndDialog. result then holds the answer: 1 for OK, -1 for cancel or a
  // failed export, -2 for quit, 3 for an export and 2 for a trade.
  plat::RunDialog(SystemTemplate(), procedure);
  *optionsByte = byte;
  return result;
}
