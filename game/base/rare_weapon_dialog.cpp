// Dialog 111, the rare-weapon transfer: the list of the twenty rare weapons and the button that
// copies the chosen one into the armoury. The dialog stays open for further transfers.
#include <cstring>

#include "engine/message_box.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "game/base/rare_weapon_dialog.h"
#include "game/state/armoury.h"
#include "game/state/unit_slots.h"
#include "game/trade/trade_lines.h"
#include "platform/dialog.h"

namespace {

constexpr int kTemplateId = 111;
constexpr int kHelpButton = 1013;
constexpr int kWeaponList = 1008;
constexpr int kEndResult = 2;
constexpr const char* kMakerStamp = "GILDANE";

constexpr const char* kHelpText =
    "リストから転送したいレア武器を選び、「転送する」を押してください。\n"
    "選んだ武器は武器庫の空いている場所に入ります（武器庫が36本になると転送できません）。\n"
    "同じ武器を何度でも転送できます。転送した武器は売却や装備、通信トレードで普通の武器と同じように扱えます。";

// The list is as wide as its longest line in the dialog font (a name of nine kana and an effect with
// its power), so that every weapon's effect can be read; the help button spans it, the transfer
// button stands in the middle and the cancel button at the list's right edge.
plat::DialogTemplate RareWeaponTemplate() {
  using plat::ControlKind;
  constexpr int kMargin = 10, kListWidth = 376;
  constexpr int kWidth = kMargin + kListWidth + kMargin;
  constexpr int kTransferWidth = 99, kCancelWidth = 64;
  plat::DialogTemplate t;
  t.id = kTemplateId;
  t.title = Cp932("レア武器転送");
  t.width = kWidth;
  t.height = 374;
  plat::ControlSpec list{kWeaponList, ControlKind::ListBox, "", kMargin, 39, kListWidth, 280};
  list.sorted = true;
  t.controls = {
      {kHelpButton, ControlKind::Button, Cp932("レア武器の転送方法＆補足説明"), kMargin, 11, kListWidth, 26},
      list,
      {plat::kIdOk, ControlKind::DefaultButton, Cp932("転送する"), (kWidth - kTransferWidth) / 2, 328, kTransferWidth, 34},
      {plat::kIdCancel, ControlKind::Button, Cp932("ｷｬﾝｾﾙ"), kMargin + kListWidth - kCancelWidth, 340, kCancelWidth, 23},
  };
  return t;
}

struct RareDialog {
  plat::DialogHandle window = 0;
  WeaponRecord weapons[kRareWeaponRows] = {};
};

// Adds a line only while the dialog exists, and only a non-empty one.
void AddRareListLine(RareDialog& d, const std::string& text, int listId) {
  if (d.window == 0 || !plat::IsDialogOpen(d.window) || text.empty()) return;
  plat::ListBoxAdd(d.window, listId, text);
}

void FillRareWeaponList(RareDialog& d) {
  plat::ListBoxReset(d.window, kWeaponList);
  std::memset(d.weapons, 0, sizeof d.weapons);
  const int count = g_rareWeaponCount < kRareWeaponRows ? g_rareWeaponCount : kRareWeaponRows;
  for (int i = 0; i < count; ++i) {
    BuildRareWeapon(g_rareWeapons[i], &d.weapons[i]);
    // The list sorts its lines; the two-digit number in front keeps them in table order.
    AddRareListLine(d, FormatWeaponLine(i, d.weapons[i]), kWeaponList);
  }
}

void ShowHelp() {
  PlaySe(3, 0);
  ShowMessageBox(0, Cp932(kHelpText), ProgramCaption());
  PlaySe(16, 0);
}

void Transfer(RareDialog& d) {
  if (CountArmoury() >= kArmouryKeep) {
    PlaySe(18, 0);
    ShowMessageBox(0, Cp932("武器庫がいっぱいです！\n武器を売却した後で転送してください"), ProgramCaption());
    plat::EndDialog(d.window, kEndResult);
    return;
  }
  const int selected = plat::ListBoxSelection(d.window, kWeaponList);
  if (selected < 0 || selected >= kRareWeaponRows || d.weapons[selected].name[0] == '\0') return;
  const std::string line = plat::ListBoxText(d.window, kWeaponList, selected);
  PlaySe(3, 0);
  const std::string question = "[ " + line + Cp932(" ]\nを転送します。　よろしいですか？");
  if (ShowMessageBox(2, question, ProgramCaption()) != 0) {
    PlaySe(1, 0);
    return;
  }
  PlaySe(0, 0);
  WeaponRecord& weapon = d.weapons[selected];
  weapon.uniqueId = MakeUniqueId();
  PutInArmoury(CountArmoury(), weapon);
  ShowMessageBox(0, Cp932("武器庫へ転送しました！"), ProgramCaption());
}

}  // namespace

void BuildRareWeapon(const RareWeaponRow& row, WeaponRecord* weapon) {
  std::memset(weapon, 0, sizeof *weapon);
  CopyBounded(weapon->name, sizeof weapon->name, Cp932(row.name));
  weapon->kind = row.kind;
  weapon->attack = row.attack;
  weapon->hit = row.hit;
  weapon->effect = row.effect;
  weapon->power = row.effect != 0 ? row.power : 0;
  weapon->price = row.price;
  CopyBounded(weapon->stamp, sizeof weapon->stamp, kMakerStamp);
  weapon->uniqueId = MakeUniqueId();
}

int ShowRareWeaponDialog() {
  g_rareWeaponCount = kRareWeaponRows;
  RareDialog d;
  const auto procedure = [&d](plat::DialogHandle dialog, const plat::DialogEvent& event) {
    switch (event.type) {
      case plat::DialogEventType::Init:
        d.window = dialog;
        FillRareWeaponList(d);
        return;
      case plat::DialogEventType::Close:
        plat::EndDialog(dialog, kEndResult);
        return;
      case plat::DialogEventType::Command:
        break;
      default:
        return;
    }
    if (event.control == kHelpButton) {
      ShowHelp();
    } else if (event.control == plat::kIdOk ||
               (event.control == kWeaponList && event.notify == plat::Notify::DoubleClicked)) {
      Transfer(d);
    } else if (event.control == plat::kIdCancel) {
      plat::EndDialog(dialog, kEndResult);
    }
  };
  return plat::RunDialog(RareWeaponTemplate(), procedure);
}
