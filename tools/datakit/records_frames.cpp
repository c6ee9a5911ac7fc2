#include "tools/datakit/records_frames.h"

#include <string_view>

#include "tools/datakit/dungeon_names.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/list_window_frame.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kInk = 16;
// Where the game writes the first of the four role counts, and the step to the next.
constexpr int kRoleCountX = 246;
constexpr int kRoleCountStep = 103;

TextStyle Label(int size = 12) { return TextStyle{size, kRampYellow, 9, 15, kInk}; }
TextStyle Heading() { return TextStyle{15, kRampGrey, 9, 15, kInk}; }

void Put(KitFrame& f, std::string_view text, int x, int baseline, const TextStyle& style = Label()) {
  DrawKitText(f, text, x, baseline, style);
}

// A sunken field of the page.
void Field(KitFrame& f, int x, int y, int w, int h) {
  KitPanel(f, x, y, w, h, kRampSteel, 3, 1, 6);
}

KitFrame RecordsPage() {
  KitFrame f(640, 372);
  KitPanel(f, kListWindowLeft, 48, kListWindowRight + 1 - kListWindowLeft, 322, kRampSteel, 2, 7, 0);
  // The company: team averages, map abilities, weapon magic, roles.
  Field(f, 100, 52, 524, 110);
  Put(f, "部隊の記録", 106, 70, Heading());
  Put(f, "チーム平均", 106, 90);
  Put(f, "FORCE", 200, 90);
  Put(f, "探索能力", 106, 109);
  Put(f, "武器魔法", 106, 132);
  // The four counters of members whose crest or skill guards them: against blows (crests that cut
  // a blow's damage, the skill that outlives a killing blow), against magic and traps, against
  // poison and the other states (with the skills that turn a state into a ForceUP), and against
  // instant death. The game writes each count at x 246 + 103 r; its label ends just before it.
  Put(f, "隊員の耐性", 106, 155);
  const char* const guards[4] = {"打撃耐性", "魔法耐性", "状態耐性", "即死耐性"};
  for (int r = 0; r < 4; ++r) {
    Put(f, guards[r], kRoleCountX + r * kRoleCountStep - 6 - MeasureKitText(guards[r], Label()), 155);
  }
  // The three dungeons.
  Field(f, 100, 168, 524, 74);
  const char* const dungeons[3] = {kKitDungeonNames[0], kKitDungeonNames[1], kKitDungeonNames[2]};
  const int rows[3] = {181, 202, 222};
  for (int d = 0; d < 3; ++d) {
    Put(f, dungeons[d], 130, rows[d] + 16);
    Put(f, "最深到達", 386, rows[d] + 16);
    Put(f, "帰還率", 494, rows[d] + 16);
    if (d > 0) KitFillRect(f, 104, rows[d] - 2, 516, 1, RampColour(kRampSteel, 5));
  }
  // The cave and the ranking.
  Field(f, 100, 244, 254, 62);
  Put(f, "洞窟", 128, 258, Heading());
  Put(f, "最深", 150, 279);
  Put(f, "帰還率", 236, 279);
  Field(f, 360, 244, 264, 62);
  Put(f, "ランキング", 390, 258, Heading());
  Put(f, "位", 470, 279);
  Put(f, "勝", 384, 299);
  Put(f, "敗", 514, 299);
  // Trades.
  Field(f, 100, 312, 524, 54);
  Put(f, "通信トレード回数", 270, 342);
  return f;
}

// Icons of the weapon-magic kinds: a plate as wide as the gap before the count, named after the
// effect as the weapon lines name it (Lightning, Poison, Hurricane, Death, Orb break, Darkness,
// Dragon Kill, Cross fire).
KitFrame MagicIcon(int kind) {
  static const char* const names[8] = {"雷撃", "毒", "嵐", "即死", "オーブ", "暗黒", "竜殺し", "クロス"};
  static const int widths[8] = {39, 24, 24, 39, 44, 39, 39, 44};
  static const int ramps[8] = {kRampYellow, kRampGreen, kRampCyan, kRampGrey, kRampBlue, kRampViolet, kRampRed, kRampOrange};
  KitFrame f(widths[kind], 20);
  KitPanel(f, 0, 0, f.width, f.height, ramps[kind], 5, 10, 2);
  // The name inside the plate's 2-pixel rims, a size smaller where the plate is narrow for it.
  TextStyle style{12, kRampGrey, 10, 15, kInk};
  while (MeasureKitText(names[kind], style) > f.width - 4) --style.pixelSize;
  DrawKitTextCentred(f, names[kind], f.width / 2, 15, style);
  return f;
}

// The crown of a cleared dungeon or the first ranking place.
KitFrame Crown() {
  KitFrame f(24, 18);
  const int gold = RampColour(kRampYellow, 13), dark = RampColour(kRampOrange, 6);
  KitFillRect(f, 3, 11, 18, 5, gold);
  for (int i = 0; i < 3; ++i) {
    const int px = 3 + i * 8;
    for (int row = 0; row < 10; ++row) {
      const int half = row / 3;
      KitFillRect(f, px + 1 - half / 2, 11 - row + 0, 2 + half, 1, gold);
    }
    KitFillRect(f, px + 1, 1, 2, 2, RampColour(kRampRed, 12));
  }
  KitFrameRect(f, 3, 11, 18, 5, dark);
  return f;
}

// The stamp beside the cave's beaten boss.
KitFrame BossBeaten() {
  KitFrame f(46, 20);
  KitPanel(f, 0, 0, 46, 20, kRampRed, 8, 13, 3);
  DrawKitTextCentred(f, "撃破", 23, 15, TextStyle{13, kRampYellow, 10, 15, kInk});
  return f;
}

}  // namespace

bool MakeRecordsFrame(int n, KitFrame* out) {
  if (n == 230) {
    *out = RecordsPage();
  } else if (n >= 231 && n <= 238) {
    *out = MagicIcon(n - 231);
  } else if (n == 243) {
    *out = BossBeaten();
  } else if (n == 244) {
    *out = Crown();
  } else {
    return false;
  }
  return true;
}
