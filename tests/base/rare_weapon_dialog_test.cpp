// The tools edition's rare-weapon dialog, opened by Ctrl+I in the base: the list, transfers into the
// armoury with the maker's stamp and fresh ids, a full armoury and a declined question.
#include <memory>
#include <mutex>
#include <set>

#include "engine/input.h"
#include "engine/message_pump.h"
#include "game/base/rare_weapon_dialog.h"
#include "game/state/armoury.h"
#include "game/state/field_text.h"
#include "platform/dialog_state.h"
#include "platform/sdl/dialog_font.h"
#include "platform/sdl/dialog_font_check.h"
#include "tests/base/base_fixture.h"

namespace base_test {
namespace {

constexpr int kTemplate = 111;
constexpr int kList = 1008;

class RareWeaponTest : public BaseTest {
 protected:
  // Each time the dialog waits for the user: select the line (when not -1) and press the button.
  struct Step {
    int line;
    int button;
  };
  void Script(std::vector<Step> steps) {
    platform.onDialogIdle = [this, steps, at = std::size_t{0}](plat::DialogHandle dialog, int id) mutable {
      if (id != kTemplate || at >= steps.size()) return false;
      lines.clear();
      for (int i = 0; i < plat::ListBoxCount(dialog, kList); ++i) lines.push_back(plat::ListBoxText(dialog, kList, i));
      const Step step = steps[at++];
      if (step.line >= 0) plat::ListBoxSelect(dialog, kList, step.line);
      platform.dialogActions.push_back({kTemplate, plat::DialogActionKind::Press, step.button, false, ""});
      return true;
    };
  }
  void TearDown() override {
    platform.onDialogIdle = nullptr;
    BaseTest::TearDown();
  }
  std::vector<std::string> lines;
};

TEST(RareWeapons, WeaponsFromTheTable) {
  struct Row {
    int row;
    int effect, power, price;
  } rows[] = {
      {0, 17, 0, 10},
      {6, 5, 20, 12000},
      {9, 3, 50, 12000},  // kept as given, whatever the effect's largest power
      {19, 15, 0, 15000},
  };
  std::set<u32> ids;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    WeaponRecord w;
    std::memset(&w, 0xCD, sizeof w);
    BuildRareWeapon(g_rareWeapons[r.row], &w);
    EXPECT_EQ(FieldText(w.name), Cp932(g_rareWeapons[r.row].name));
    EXPECT_EQ(w.effect, r.effect);
    EXPECT_EQ(w.power, r.power);
    EXPECT_EQ(w.price, r.price);
    EXPECT_EQ(FieldText(w.stamp), "GILDANE");
    EXPECT_EQ(w.dropTemplate, 0);
    EXPECT_LE(w.uniqueId, 32767u);
  }
}

#if TOOLS_EDITION
TEST_F(RareWeaponTest, CtrlIOpensTheDialogAndTransfersTheChosenWeaponTwice) {
  FillArmoury(3);
  Script({{6, 1}, {6, 1}, {-1, 2}});
  platform.answers = {plat::BoxAnswer::Ok, plat::BoxAnswer::Ok, plat::BoxAnswer::Ok, plat::BoxAnswer::Ok};
  platform.Press(plat::kKeyCtrl);
  platform.Press('I');
  ASSERT_EQ(PumpMessages(), 0);
  PollInput();
  EXPECT_EQ(HandleBaseSceneInput(0), 0);
  ASSERT_EQ(CountArmoury(), 5);
  for (int place : {3, 4}) {
    const WeaponRecord& w = g_armoury[place];
    EXPECT_EQ(FieldText(w.name), Cp932("アリエス"));
    EXPECT_EQ(FieldText(w.stamp), "GILDANE");
    EXPECT_EQ(w.effect, 5);
    EXPECT_EQ(w.power, 20);
  }
  EXPECT_NE(g_armoury[3].uniqueId, g_armoury[4].uniqueId);
  // Twenty lines in table order, so that the selected line is the table's row.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], Cp932("00: ケストレルモア: 70, 30% Blast of wind"));
  EXPECT_EQ(lines[6], Cp932("06: アリエス: 60, 90% Minimum damage=20"));
  EXPECT_EQ(lines[19].substr(0, 4), "19: ");
  ASSERT_EQ(platform.boxes.size(), 4u);
  EXPECT_EQ(platform.boxes[0].type, 2);
  EXPECT_EQ(platform.boxes[0].text, "[ 06: アリエス: 60, 90% Minimum damage=20 ]\nを転送します。　よろしいですか？");
  EXPECT_EQ(platform.boxes[1].text, "武器庫へ転送しました！");
}
#endif

TEST_F(RareWeaponTest, AFullArmouryRefusesAndClosesTheDialog) {
  struct Case {
    int weapons;
    int after;
    std::string lastBox;
  } cases[] = {
      {36, 36, "武器庫がいっぱいです！\n武器を売却した後で転送してください"},
      {35, 36, "武器庫へ転送しました！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.weapons);
    FillArmoury(c.weapons);
    platform.boxes.clear();
    platform.answers = {plat::BoxAnswer::Ok, plat::BoxAnswer::Ok};
    Script({{0, 1}, {-1, 2}});
    EXPECT_EQ(ShowRareWeaponDialog(), 2);
    EXPECT_EQ(CountArmoury(), c.after);
    ASSERT_FALSE(platform.boxes.empty());
    EXPECT_EQ(platform.boxes.back().text, c.lastBox);
  }
}

// The dialog as it is drawn: every line of the list fits the list box in the dialog font beside the
// box's scroll bar (twenty lines do not fit its height), and the buttons' texts fit the buttons.
TEST_F(RareWeaponTest, TheLinesAndButtonTextsFitTheirControls) {
  if (plat::DialogFontData().empty()) GTEST_SKIP() << "no Japanese TrueType font installed";
  constexpr float kListMargins = 2 * 4.0f + 14.0f;  // the frame's padding and the scroll bar
  constexpr float kButtonMargins = 2 * 4.0f;
  int measured = 0;
  platform.onDialogIdle = [&](plat::DialogHandle dialog, int) {
    const std::shared_ptr<plat::DialogState> state = plat::FindDialog(dialog);
    const std::lock_guard<std::mutex> lock(state->mutex);
    for (const plat::ControlState& control : state->controls) {
      if (control.kind == plat::ControlKind::ListBox) {
        for (const plat::ListLine& line : control.lines) {
          ++measured;
          EXPECT_LE(plat::DialogTextWidth(line.utf8) + kListMargins, static_cast<float>(control.width)) << line.utf8;
        }
      } else {
        ++measured;
        EXPECT_LE(plat::DialogTextWidth(control.text) + kButtonMargins, static_cast<float>(control.width)) << control.text;
      }
    }
    platform.dialogActions.push_back({kTemplate, plat::DialogActionKind::Press, plat::kIdCancel, false, ""});
    return true;
  };
  EXPECT_EQ(ShowRareWeaponDialog(), 2);
  EXPECT_EQ(measured, kRareWeaponRows + 3);
}

TEST_F(RareWeaponTest, NothingWithoutALineOrWhenTheQuestionIsDeclined) {
  struct Case {
    int line;
    std::size_t boxes;
  } cases[] = {{-1, 0}, {2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    FillArmoury(1);
    platform.boxes.clear();
    platform.answers = {plat::BoxAnswer::Cancel};
    Script({{c.line, 1}, {-1, 2}});
    EXPECT_EQ(ShowRareWeaponDialog(), 2);
    EXPECT_EQ(CountArmoury(), 1);
    EXPECT_EQ(platform.boxes.size(), c.boxes);
  }
}

}  // namespace
}  // namespace base_test
