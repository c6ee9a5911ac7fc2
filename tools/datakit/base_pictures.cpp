#include "tools/datakit/base_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "tools/datakit/base_list_frames.h"
#include "tools/datakit/base_widget_frames.h"
#include "tools/datakit/battle_frames.h"
#include "tools/datakit/hand_pointer.h"
#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/list_window_frame.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/records_frames.h"
#include "tools/datakit/region_map.h"
#include "tools/datakit/scene_pictures.h"

namespace {

constexpr int kFrameCount = 246;  // up to the crest-recipe frame, 245
constexpr int kInk = 16;          // the black of a cleared screen, for shadows

// --- Shapes -------------------------------------------------------------------------------------

void Fill(KitFrame& f, int x, int y, int w, int h, int colour) {
  const int x1 = std::min(x + w, f.width), y1 = std::min(y + h, f.height);
  for (int row = std::max(y, 0); row < y1; ++row) {
    for (int col = std::max(x, 0); col < x1; ++col) f.At(col, row) = colour;
  }
}

void Outline(KitFrame& f, int x, int y, int w, int h, int colour) {
  Fill(f, x, y, w, 1, colour);
  Fill(f, x, y + h - 1, w, 1, colour);
  Fill(f, x, y, 1, h, colour);
  Fill(f, x + w - 1, y, 1, h, colour);
}

// A raised (or, sunken, pressed-in) box of a ramp: fill, a lit edge and a shaded edge.
void Box(KitFrame& f, int x, int y, int w, int h, int ramp, int fill, bool sunken = false) {
  const int light = RampColour(ramp, std::min(fill + 4, 15));
  const int dark = RampColour(ramp, std::max(fill - 3, 0));
  Fill(f, x, y, w, h, RampColour(ramp, fill));
  Fill(f, x, y, w, 1, sunken ? dark : light);
  Fill(f, x, y, 1, h, sunken ? dark : light);
  Fill(f, x, y + h - 1, w, 1, sunken ? light : dark);
  Fill(f, x + w - 1, y, 1, h, sunken ? light : dark);
}

// A vertical gradient through positions top..bottom of a ramp.
void Gradient(KitFrame& f, int x, int y, int w, int h, int ramp, int top, int bottom) {
  for (int row = 0; row < h; ++row) {
    Fill(f, x, y + row, w, 1, RampColour(ramp, top + (bottom - top) * row / std::max(h - 1, 1)));
  }
}

// Every other pixel, a shadow that lets the background show through.
void Checker(KitFrame& f, int x, int y, int w, int h, int colour) {
  for (int row = std::max(y, 0); row < std::min(y + h, f.height); ++row) {
    for (int col = std::max(x, 0); col < std::min(x + w, f.width); ++col) {
      if ((row + col) % 2 == 0) f.At(col, row) = colour;
    }
  }
}

TextStyle Style(int size, int ramp, int low = 9, int high = 15, int shadow = kInk) {
  return TextStyle{size, ramp, low, high, shadow};
}

void Text(KitFrame& f, std::string_view text, int x, int baseline, const TextStyle& style) {
  DrawKitText(f, text, x, baseline, style);
}

void Centred(KitFrame& f, std::string_view text, int centreX, int baseline, const TextStyle& style) {
  DrawKitTextCentred(f, text, centreX, baseline, style);
}

// --- The base background (frame 0) --------------------------------------------------------------

// A field of the header bar: a sunken box with its label.
void HeaderField(KitFrame& f, int x, int y, int w, int h, std::string_view label, int labelWidth) {
  Box(f, x, y, w, h, kRampSteel, 2, true);
  Fill(f, x + 1, y + 1, labelWidth, h - 2, RampColour(kRampSteel, 5));
  Centred(f, label, x + 1 + labelWidth / 2, y + h - 4, Style(11, kRampYellow, 10, 15));
}

// The town seen over the list area while no list is open: a sky, roofs and the keep.
void TownView(KitFrame& f) {
  const int x0 = 96, y0 = 47, w = 532, h = 324;
  Gradient(f, x0, y0, w, 200, kRampBlue, 3, 10);
  Gradient(f, x0, y0 + 200, w, h - 200, kRampOlive, 5, 2);
  u32 seed = 4242;
  for (int i = 0; i < 14; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int bw = 26 + static_cast<int>((seed >> 8) % 30);
    const int bh = 40 + static_cast<int>((seed >> 12) % 60);
    const int bx = x0 + 8 + i * 37;
    const int by = y0 + 240 - bh;
    Fill(f, bx, by, bw, bh, RampColour(kRampBrown, 4 + static_cast<int>(seed % 3)));
    for (int r = 0; r < 14; ++r) Fill(f, bx - 3 + r, by - r, bw + 6 - 2 * r, 1, RampColour(kRampRed, 5));
    for (int wy = by + 10; wy + 8 < by + bh; wy += 16) {
      for (int wx = bx + 5; wx + 6 < bx + bw; wx += 12) Fill(f, wx, wy, 5, 7, RampColour(kRampYellow, 12));
    }
  }
  // The keep on the hill.
  Fill(f, 340, 100, 60, 140, RampColour(kRampSteel, 6));
  for (int c = 0; c < 5; ++c) Fill(f, 340 + c * 13, 92, 8, 8, RampColour(kRampSteel, 6));
  Fill(f, 362, 200, 16, 40, RampColour(kRampBrown, 2));
  Fill(f, 368, 60, 2, 32, RampColour(kRampGrey, 12));
  Fill(f, 370, 60, 18, 10, RampColour(kRampRed, 11));
  Centred(f, "傭兵団の拠点", 362, 300, Style(26, kRampYellow));
  Centred(f, "左のメニューからコマンドを選んで下さい", 362, 330, Style(14, kRampGrey, 10, 15));
}

// The advisor's box at the lower left.
void AdvisorBox(KitFrame& f) {
  Box(f, 10, 330, 84, 140, kRampBrown, 4, true);
  Gradient(f, 12, 332, 80, 96, kRampSkin, 3, 7);
  // A head and shoulders.
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 80; ++x) {
      const double head = std::hypot(x - 40.0, y - 36.0);
      const double body = std::hypot((x - 40.0) / 1.6, y - 100.0);
      int colour = -1;
      if (body < 34) colour = RampColour(kRampViolet, 6);
      if (head < 17) colour = RampColour(kRampSkin, 12);
      if (head < 19 && y < 30) colour = RampColour(kRampBrown, 7);
      if (colour >= 0) f.At(12 + x, 332 + y) = colour;
    }
  }
  Fill(f, 46, 366, 3, 3, kInk);
  Fill(f, 57, 366, 3, 3, kInk);
  Centred(f, "助言", 52, 456, Style(14, kRampYellow));
}

KitFrame BaseBackground() {
  KitFrame f(640, 480);
  Fill(f, 0, 0, 640, 480, RampColour(kRampBrown, 2));
  // Header bar.
  Gradient(f, 0, 0, 640, 46, kRampSteel, 4, 2);
  Fill(f, 0, 46, 640, 1, RampColour(kRampSteel, 9));
  HeaderField(f, 87, 3, 136, 17, "TURN", 48);
  HeaderField(f, 87, 23, 136, 17, "隊長", 48);
  HeaderField(f, 230, 3, 187, 17, "DEPTH", 126);
  HeaderField(f, 230, 22, 187, 19, "PHASE", 52);
  HeaderField(f, 424, 3, 136, 17, "FORCE", 62);
  HeaderField(f, 424, 23, 136, 17, "GOLD", 62);
  Text(f, "G", 546, 37, Style(11, kRampYellow));
  // Menu column.
  Box(f, 0, 48, 94, 280, kRampBrown, 3, true);
  for (int p = 0; p < 8; ++p) Fill(f, 2, 54 + 29 * p + 28, 90, 1, RampColour(kRampBrown, 1));
  // The view of the town behind the list window.
  Box(f, 95, 46, 534, 326, kRampSteel, 3, true);
  TownView(f);
  AdvisorBox(f);
  // Help panel.
  Box(f, 110, 372, 492, 104, kRampSteel, 1, true);
  // The label stands letter by letter in the panel's left margin: the help pictures' text starts
  // at x 128 on the panel's first rows.
  const char* const kLabel[] = {"H", "E", "L", "P"};
  for (int i = 0; i < 4; ++i) Centred(f, kLabel[i], 119, 388 + 12 * i, Style(11, kRampSteel, 6, 9, -1));
  Box(f, 606, 372, 32, 104, kRampBrown, 4);
  return f;
}

// --- Overlays of the header bar (1 to 3) --------------------------------------------------------

// A lit border around the list window, in a ramp: phase 1 and 2 lists, phase 3 lists and results.
KitFrame ListBorder(int ramp) {
  KitFrame f(640, 374);
  Outline(f, 94, 45, kListWindowRight + 2 - 94, 328, RampColour(ramp, 13));
  Outline(f, 93, 44, kListWindowRight + 3 - 93, 330, RampColour(ramp, 8));
  return f;
}

// Phase 3 with no list, and the arrival after a battle: the free-action ribbon over the view.
KitFrame FreeActionRibbon() {
  KitFrame f(640, 90);
  Box(f, 190, 52, 344, 30, kRampRed, 4);
  Centred(f, "自由行動 ― 行き先を選んで下さい", 362, 73, Style(16, kRampYellow));
  return f;
}

// --- List window --------------------------------------------------------------------------------

KitFrame ListBackground(int ramp) {
  KitFrame f(640, 372);
  Box(f, kListWindowLeft, 48, kListWindowRight + 1 - kListWindowLeft, 322, ramp, 2, true);
  Fill(f, kListRowLeft, 56, kListWindowRight - kListRowLeft, 30, RampColour(ramp, 4));
  for (int r = 0; r < 12; ++r) {
    if (r % 2 == 1) Fill(f, kListRowLeft, 87 + 23 * r, kListWindowRight - kListRowLeft, 23, RampColour(ramp, 3));
  }
  return f;
}

// The row lines of a unit list, coloured by what the list is for.
KitFrame UnitListSubFrame(int ramp) {
  KitFrame f(640, 366);
  for (int r = 0; r < 12; ++r) {
    Fill(f, kListRowLeft, 87 + 23 * r + 22, kListWindowRight - kListRowLeft, 1, RampColour(ramp, 7));
  }
  Fill(f, kListRowLeft, 86, kListWindowRight - kListRowLeft, 1, RampColour(ramp, 10));
  return f;
}

// The page tab stands below the header's 46 rows, which the header is redrawn into while the list
// stays open; its label "Page." is written at (560, 47).
KitFrame PageMarker() {
  KitFrame f(640, 68);
  Box(f, 552, 46, 72, 21, kRampSteel, 6);
  return f;
}

KitFrame TitlePlate() {
  KitFrame f(136, 22);
  Box(f, 0, 0, 136, 22, kRampBrown, 7);
  return f;
}

// A unit list's title on the plate.
KitFrame UnitListTitle(std::string_view text) {
  KitFrame f(136, 14);
  Centred(f, text, 68, 12, Style(12, kRampGrey, 11, 15));
  return f;
}

struct Caption {
  int x;
  const char* text;
};

// A list's title plate with its column captions across the header (at 100, 61).
KitFrame ListTitle(std::string_view title, std::initializer_list<Caption> captions, bool plate = true) {
  KitFrame f(524, 24);
  if (plate) {
    Box(f, 0, 0, 136, 22, kRampBrown, 7);
    Centred(f, title, 68, 16, Style(14, kRampYellow));
  }
  for (const Caption& c : captions) Text(f, c.text, c.x, 16, Style(12, kRampGrey, 11, 15));
  return f;
}

// The start-floor list of a dungeon (title 9): its rows write the floor centred on x 138, the treasure
// ("NO", or "- OK! -" once taken) from x 198, the visits centred on x 354 and the clears centred on
// x 460; the title stands over each column (the plate over the floors).
KitFrame FloorListTitle() {
  constexpr int kLeft = 100;  // where the title is drawn
  KitFrame f(524, 24);
  Box(f, 0, 0, 2 * (138 - kLeft), 22, kRampBrown, 7);
  Centred(f, "出発階", 138 - kLeft, 16, Style(14, kRampYellow));
  const TextStyle caption = Style(12, kRampGrey, 11, 15);
  Centred(f, "宝箱", 226 - kLeft, 16, caption);
  Centred(f, "訪れた回数", 354 - kLeft, 16, caption);
  Centred(f, "踏破した回数", 460 - kLeft, 16, caption);
  return f;
}

// --- Banners and the phase indicator ------------------------------------------------------------

KitFrame BannerBackdrop() {
  KitFrame f(640, 480);
  Checker(f, 0, 150, 640, 180, kInk);
  Fill(f, 0, 180, 640, 120, RampColour(kRampBrown, 2));
  Fill(f, 0, 178, 640, 2, RampColour(kRampYellow, 11));
  Fill(f, 0, 300, 640, 2, RampColour(kRampYellow, 11));
  return f;
}

KitFrame Banner(std::string_view top, std::string_view big) {
  KitFrame f(640, 300);
  Centred(f, top, 320, 222, Style(20, kRampGrey, 10, 15));
  Centred(f, big, 320, 276, Style(42, kRampYellow, 9, 15, RampColour(kRampBrown, 1)));
  return f;
}

KitFrame PhaseIndicator(int phase, std::string_view name) {
  KitFrame f(130, 21);
  const int ramps[3] = {kRampGreen, kRampCyan, kRampOrange};
  Box(f, 0, 1, 130, 19, ramps[phase - 1], 5);
  Centred(f, std::to_string(phase) + "  " + std::string(name), 65, 16, Style(13, kRampGrey, 12, 15));
  return f;
}

// --- Buttons ------------------------------------------------------------------------------------

// A button of four strips (chosen or unavailable, normal, hover, pressed) with its label.
KitFrame Button(int w, int strip, std::string_view label, int size, int ramp, bool chosenLit) {
  KitFrame f(w, strip * 4);
  for (int s = 0; s < 4; ++s) {
    const int y = s * strip;
    const int fill = s == 0 ? (chosenLit ? 10 : 3) : s == 1 ? 5 : s == 2 ? 8 : 4;
    Box(f, 0, y, w, strip, s == 0 && !chosenLit ? kRampGrey : ramp, fill, s == 3 || (s == 0 && chosenLit));
    const int ink = s == 0 && chosenLit ? kRampGrey : s == 2 ? kRampYellow : kRampGrey;
    const int shift = s == 3 ? 1 : 0;
    if (!label.empty()) {
      Centred(f, label, w / 2 + shift, y + strip / 2 + size * 2 / 5 + shift,
              Style(size, ink, s == 0 && !chosenLit ? 6 : 11, 15, s == 0 && chosenLit ? RampColour(ramp, 3) : kInk));
    }
  }
  return f;
}

// The page buttons: an arrow in the lower part of each strip, so that the page number above shows.
KitFrame PageButton(bool forward) {
  constexpr int kStrip = 32;
  KitFrame f(34, kStrip * 4);
  for (int s = 0; s < 4; ++s) {
    const int y = s * kStrip + 12;
    Box(f, 0, y, 34, 20, kRampSteel, s == 2 ? 9 : s == 3 ? 4 : 6, s == 3);
    for (int i = 0; i < 7; ++i) {
      const int x = forward ? 12 + i : 21 - i;
      Fill(f, x, y + 3 + i, 1, 14 - 2 * i, RampColour(s == 2 ? kRampYellow : kRampGrey, 14));
    }
  }
  return f;
}

// A row button: nothing in the normal strip, so the row shows through; a frame on hover and press,
// and a shadow over a row that cannot be chosen.
KitFrame RowButton(int width) {
  constexpr int kStrip = 23;
  KitFrame f(width, kStrip * 4);
  // Disabled, which only the player's own ranking row is, draws nothing: the ranking lights that
  // row with its band, which runs on under the row's key label, past the button's end.
  Outline(f, 0, 2 * kStrip, width, kStrip, RampColour(kRampYellow, 13));
  Outline(f, 1, 2 * kStrip + 1, width - 2, kStrip - 2, RampColour(kRampYellow, 8));
  Outline(f, 0, 3 * kStrip, width, kStrip, RampColour(kRampOrange, 13));
  Checker(f, 1, 3 * kStrip + 1, width - 2, kStrip - 2, RampColour(kRampOrange, 6));
  return f;
}

// The label of a command, drawn over its button.
KitFrame CommandLabel(std::string_view text) {
  KitFrame f(92, 30);
  // Long labels take a smaller size so that they stay inside the 88-pixel button.
  const int size = MeasureKitText(text, Style(14, kRampGrey)) > 80 ? 12 : 14;
  Centred(f, text, 46, 21, Style(size, kRampGrey, 11, 15));
  return f;
}

// The bar behind the chosen command; the light tables make it blink.
KitFrame ChosenBar() {
  KitFrame f(92, 28);
  Gradient(f, 0, 0, 92, 28, kRampOrange, 13, 7);
  Outline(f, 0, 0, 92, 28, RampColour(kRampYellow, 15));
  return f;
}

// A frame of the sheet that this game's screens never draw (game I draws its own in its places):
// one transparent pixel.
KitFrame Unused() { return KitFrame(1, 1); }

const char* const kCommandLabels[16] = {
    "人員一覧", "傭兵雇用", "傭兵解雇", "武器購入", "武器売却", "装備交換", "紋章修得", "チーム",
    "陣形",     "自動編成", "ランキング", "リナーク", "フューリエン", "カーリアス", "洞窟",     "フェイズ終了",
};

bool MakeOwnFrame(int n, KitFrame* out) {
  KitFrame& f = *out;
  switch (n) {
    case 0: f = BaseBackground(); return true;
    case 1: f = ListBorder(kRampYellow); return true;
    case 2: f = FreeActionRibbon(); return true;
    case 3: f = ListBorder(kRampRed); return true;
    case 5: f = ListBackground(kRampSteel); return true;
    case 6: f = UnitListSubFrame(kRampSteel); return true;
    case 7: f = PageMarker(); return true;
    case 8: f = UnitListSubFrame(kRampRed); return true;
    case 9: f = UnitListSubFrame(kRampGreen); return true;
    case 10: f = ListBackground(kRampViolet); return true;
    case 11: f = BannerBackdrop(); return true;
    case 12: f = Banner("傭兵団", "拠点に到着"); return true;
    case 13: f = Banner("第１フェイズ", "人員募集"); return true;
    case 14: f = Banner("第２フェイズ", "部隊編成"); return true;
    case 15: f = Banner("第３フェイズ", "自由行動"); return true;
    case 16: f = PhaseIndicator(1, "募集"); return true;
    case 17: f = PhaseIndicator(2, "編成"); return true;
    case 18: f = PhaseIndicator(3, "自由"); return true;
    case 19: f = Button(84, 44, "記録", 18, kRampBrown, false); return true;
    case 20: f = Button(74, 42, "SYSTEM", 14, kRampSteel, false); return true;
    case 21: f = Button(65, 38, "能力", 14, kRampSteel, true); return true;
    case 22: f = Button(65, 38, "技能", 14, kRampSteel, true); return true;
    case 23: f = Button(65, 38, "武器", 14, kRampSteel, true); return true;
    case 24: f = PageButton(false); return true;
    case 25: f = PageButton(true); return true;
    case 26: f = Button(88, 28, "", 14, kRampBrown, true); return true;
    case 43: f = RowButton(kListRowButtonWidth); return true;
    case 44: f = ChosenBar(); return true;
    case 45: f = HandPointer(); return true;
    case 70: f = TitlePlate(); return true;
    case 71: f = UnitListTitle("一覧 ― 能力"); return true;
    case 72: f = UnitListTitle("一覧 ― 技能"); return true;
    case 73: f = UnitListTitle("一覧 ― 武器"); return true;
    case 74: f = ListTitle("傭兵雇用", {{148, "能力の合計"}, {304, "技能"}, {462, "雇用費"}}); return true;
    case 75: f = ListTitle("武器", {{150, "武器の名前と能力"}, {432, "価格"}}); return true;
    case 76: f = ListTitle("装備交換", {{150, "装備させる武器を選んで下さい"}}); return true;
    case 77: f = ListTitle("紋章修得", {{150, "授ける紋章を選んで下さい"}, {452, "価格"}}); return true;
    case 78: f = ListTitle("陣形", {{150, "隊員と配置"}}); return true;
    case 79: f = FloorListTitle(); return true;
    case 80: f = ListTitle("ランキング", {{150, "挑戦者"}, {248, "兵数"}, {330, "勝率"}, {420, "賞金"}}); return true;
    case 81: f = ListTitle("戦果", {{144, "HP"}, {220, "結果"}, {318, "撃破"}, {400, "経験値"}, {470, "獲得"}}); return true;
    case 82: f = ListTitle("成長", {{140, "状態"}, {228, "FORCE（攻撃：防御：速度）"}}); return true;
    case 83: f = ListTitle("戦利品", {{150, "手に入れた武器"}, {330, "攻撃・命中・効果"}}); return true;
    default: break;
  }
  if (n >= 27 && n <= 42) {
    f = CommandLabel(kCommandLabels[n - 27]);
    return true;
  }
  return false;
}

}  // namespace

KitFrame MakeBaseFrame(int number) {
  KitFrame frame;
  if (MakeBaseWidgetFrame(number, &frame)) return frame;
  if (MakeBaseListFrame(number, &frame)) return frame;
  if (MakeRecordsFrame(number, &frame)) return frame;
  if (MakeBattleFrame(number, &frame)) return frame;
  if (MakeRegionMapFrame(number, &frame)) return frame;
  if (MakeOwnFrame(number, &frame)) return frame;
  return Unused();
}

std::vector<u8> MakeBasePicture() {
  KitPicture picture;
  for (int n = 0; n < kFrameCount; ++n) picture.frames.push_back(MakeBaseFrame(n));
  picture.palettes.push_back(GamePalette());
  return EncodeK12(picture);
}

// --- The base's message pictures ----------------------------------------------------------------

namespace {

struct BaseMessage {
  int number;
  const char* text;  // lines separated by '\n'
};

// What each numbered message of the base says.
const BaseMessage kBaseMessages[] = {
    {1, "この傭兵を雇いますか？"},
    {2, "新しい仲間の名前を\n変えますか？"},
    {3, "ゴールドが足りません。"},
    {4, "この傭兵を解雇しますか？"},
    {5, "この仲間は解雇できません。"},
    {6, "この武器を買いますか？"},
    {7, "この武器を売りますか？"},
    {8, "紋章を授けますか？\n（150ゴールド）"},
    {9, "紋章を合成しますか？\n（150ゴールド）"},
    {10, "このフェイズを終えますか？"},
    {11, "これ以上は雇えません。"},
    {12, "武器庫がいっぱいです。"},
    {15, "この武器を使える者が\nいません。"},
    {16, "この紋章を授けられる者が\nいません。"},
    {17, "チームを自動で\n編成しますか？"},
    {18, "このライバルに\n挑戦しますか？"},
    {19, "遺跡へ出発しますか？"},
    {20, "このコマンドは\nまだ使えません。"},
    {22, "主人公が倒れました。"},
    {23, "新しい場所へ\n向かいますか？"},
    {24, "主人公はチームから\n外せません。"},
    {25, "武器を持たない仲間が\nいます。フェイズを終えますか？"},
    {26, "洞窟へ入りますか？"},
};
constexpr int kBaseMessageCount = 27;

// Message 21, the armoury's overflow: the game writes the number of weapons too many into the gap
// of the first line (centred 90 pixels from the left, 44 from the top of the window).
KitFrame ArmouryOverflowMessage() {
  KitFrame f(400, 170);
  const TextStyle style = Style(20, kRampGrey, 10, 15);
  const std::string before = "武器が";
  DrawKitText(f, before, 72 - MeasureKitText(before, style), 58, style);
  Fill(f, 74, 42, 32, 20, RampColour(kRampSteel, 3));
  Text(f, "本多すぎます。", 110, 58, style);
  Centred(f, "武器庫に置けるのは36本までです。", 200, 100, style);
  Centred(f, "多い分の武器を売って下さい。", 200, 130, style);
  return f;
}

}  // namespace

std::vector<u8> MakeBaseMessagePictures() {
  KitPicture picture;
  for (int n = 0; n < kBaseMessageCount; ++n) {
    if (n == 21) {
      picture.frames.push_back(ArmouryOverflowMessage());
      continue;
    }
    std::string text = "（メッセージ " + std::to_string(n) + "）";
    for (const BaseMessage& m : kBaseMessages) {
      if (m.number == n) text = m.text;
    }
    picture.frames.push_back(IsPopupQuestion(n) ? PopupQuestionFrame(text) : MessagePictureFrame(text));
  }
  picture.palettes.push_back(GamePalette());
  return EncodeK12(picture);
}
