// Frames of the base picture that the list rows, the detail page, tooltips and the help bar draw:
// class, crest, skill, effect and personality icons, row markers, labels, portraits, the detail
// page's labels, the map-ability icons and the tutorial pages.
#include "tools/datakit/base_widget_frames.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "tools/datakit/hero_portraits.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/list_window_frame.h"
#include "tools/datakit/palette.h"

namespace {

// Classes: knight, warrior, valkyrie, shooter.
constexpr int kClassRamps[4] = {kRampYellow, kRampRed, kRampCyan, kRampGreen};
// Class index c runs 0..3 in the order of kClassRamps; frames 46..49 and 50..53 pass n minus their
// first number, so these two tables decide each class icon's colour and glyph.
const char* const kClassMarks[4] = {"騎", "戦", "槍", "弓"};

// Entry 0 is blank because the crest frames count from crest 1. Frame 56 becomes RoundBadge with
// index 56 - 55 = 1 and mark "時", and frame 84 becomes CrestName(1). The three crest tables must
// keep the same order.
const char* const kCrestMarks[15] = {"", "時", "光", "闇", "地", "水", "無", "雷", "星", "海", "死", "神", "魔", "命", "滅"};
const char* const kCrestNames[15] = {"",         "時の紋章", "光の紋章", "闇の紋章", "地の紋章",
                                     "水の紋章", "無の紋章", "雷の紋章", "星の紋章", "海の紋章",
                                     "死の紋章", "神の紋章", "魔の紋章", "命の紋章", "滅の紋章"};
constexpr int kCrestRamps[15] = {0,         kRampBlue,  kRampYellow, kRampViolet,  kRampBrown,
                                 kRampCyan, kRampGrey,  kRampOrange, kRampYellow,  kRampBlue,
                                 kRampRed,  kRampSkin,  kRampMagenta, kRampLeaf,   kRampRed};

// One symbol for each skill 1..27.
const char* const kSkillMarks[28] = {"",   "星", "薬", "風", "昇", "蘇", "爪", "剣", "秘", "極", "影", "胸", "盾", "力",
                                     "射", "狙", "鎖", "会", "隼", "魔", "壁", "尾", "悪", "運", "天", "鬼", "外", "竜"};

// Short names of the magic effects 1..23.
const char* const kEffectMarks[24] = {"",   "A+", "H+", "D+", "AD", "MD", "S+", "TR", "MC", "EP", "EF", "OB",
                                      "DT", "PO", "DK", "VA", "LI", "BW", "MF", "DR", "HU", "HC", "CF", "??"};

// Defaults to ramp positions 10..15, brighter than the 9..14 that base_list_frames' Ink uses. The
// shadow is always kKitShadow.
TextStyle Ink(int size, int ramp = kRampGrey, int low = 10, int high = 15) {
  return TextStyle{size, ramp, low, high, kKitShadow};
}

KitFrame ClassIcon(int c) {
  KitFrame f(22, 20);
  // The glyph is centred on x 11 with its baseline at 16, inside the 20-row box.
  RaisedBox(f, 0, 0, 22, 20, kClassRamps[c], 6);
  DrawKitTextCentred(f, kClassMarks[c], 11, 16, Ink(14));
  return f;
}

// The small class icons of the weapon rows' 2 x 2 block.
KitFrame SmallClassIcon(int c) {
  KitFrame f(11, 9);
  RaisedBox(f, 0, 0, 11, 9, kClassRamps[c], 8);
  KitFillRect(f, 4, 3, 3, 3, RampColour(kRampGrey, 15));
  return f;
}

KitFrame TeamMarker() {
  KitFrame f(14, 18);
  KitFillRect(f, 2, 1, 2, 16, RampColour(kRampGrey, 12));
  // A pennant on a two-pixel pole at x 2..3. The width is 10 - |y - 4|, so row 0 is 6 wide, row 4
  // reaches the full 10, and row 7 is 7.
  for (int y = 0; y < 8; ++y) KitFillRect(f, 4, 2 + y, 10 - std::abs(y - 4), 1, RampColour(kRampBlue, 12));
  return f;
}

KitFrame DownRowMark() {
  KitFrame f(14, 18);
  // Two 2 x 2 brush strokes run in opposite diagonals, from (1, 3) down to (12, 14) and from (11,
  // 3) down to (0, 14). They cross near x 6 and draw an X.
  for (int k = 0; k < 12; ++k) {
    KitFillRect(f, 1 + k, 3 + k, 2, 2, RampColour(kRampRed, 13));
    KitFillRect(f, 11 - k, 3 + k, 2, 2, RampColour(kRampRed, 13));
  }
  return f;
}

KitFrame CrestName(int crest) {
  KitFrame f(76, 20);
  // Both the ink ramp and its low end follow the crest's ramp, so each name is written in its
  // crest's colour.
  DrawKitText(f, kCrestNames[crest], 0, 16, Ink(15, kCrestRamps[crest], InkLow(kCrestRamps[crest], 11), 15));
  return f;
}

// Kinds 0 and 1 are the two heroes, drawn as the hero choice shows them.
KitFrame Portrait(int kind) {
  KitFrame f(126, 146);
  if (kind < 2) {
    DrawHeroPortrait(f, 0, 6, 126, 140, kind);
    return f;
  }
  const int backs[8] = {kRampBlue, kRampSteel, kRampOlive, kRampBrown, kRampViolet, kRampMagenta, kRampCyan, kRampGrey};
  const int hair[8] = {kRampYellow, kRampBrown, kRampRed, kRampGrey, kRampOrange, kRampViolet, kRampYellow, kRampBrown};
  // The backdrop covers rows 6..145. The ramp position is 2 + (y - 6) * 5 / 140, which gives 2 at
  // the top and 6 on the last row (139 * 5 / 140 = 4).
  for (int y = 6; y < 146; ++y) KitFillRect(f, 0, y, 126, 1, RampColour(backs[kind], 2 + (y - 6) * 5 / 140));
  // Shoulders, neck, head and hair.
  for (int y = 104; y < 146; ++y) {
    // The shoulders widen by two pixels per row, starting 60 wide at y 104. Their colour is the
    // backdrop ramp three kinds further on, so they stand apart from the background.
    const int half = 30 + (y - 104);
    KitFillRect(f, 63 - half, y, 2 * half, 1, RampColour(backs[(kind + 3) % 8], 8));
  }
  KitFillRect(f, 54, 86, 18, 20, RampColour(kRampSkin, 9));
  // The face ellipse is tested first and the hair ellipse second for each pixel, so the hair
  // overwrites skin. The y < 52 limit keeps the hair to the top of the head.
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < f.width; ++x) {
      const double dx = (x - 63) / 24.0, dy = (y - 62) / 30.0;
      if (dx * dx + dy * dy <= 1) f.At(x, y) = RampColour(kRampSkin, 11);
      const double hx = (x - 63) / 27.0, hy = (y - 50) / 24.0;
      if (hx * hx + hy * hy <= 1 && y < 52) f.At(x, y) = RampColour(hair[kind], 9);
    }
  }
  KitFillRect(f, 53, 62, 5, 3, RampColour(kRampGrey, 1));
  KitFillRect(f, 69, 62, 5, 3, RampColour(kRampGrey, 1));
  KitFillRect(f, 58, 78, 11, 2, RampColour(kRampRed, 8));
  // The border starts at row 6 like the backdrop, so the top six rows stay as the frame was made.
  KitFrameRect(f, 0, 6, 126, 140, RampColour(kRampGrey, 12));
  return f;
}

KitFrame StoryMark(int which) {
  KitFrame f(34, 20);
  // which 0 (frame 125) takes yellow; any other value (frame 126) takes magenta.
  RaisedBox(f, 0, 1, 34, 18, which == 0 ? kRampYellow : kRampMagenta, 7);
  DrawKitTextCentred(f, "★", 17, 15, Ink(14, kRampGrey, 12, 15));
  return f;
}

// Frames 127 and 128 use widths 36 and 32. The text is centred on w / 2 for either width.
KitFrame DownLabel(int w) {
  KitFrame f(w, 14);
  RaisedBox(f, 0, 0, w, 14, kRampRed, 6);
  DrawKitTextCentred(f, "DOWN", w / 2, 11, Ink(10, kRampGrey, 12, 15));
  return f;
}

// Same 168 x 22 size and centring as base_list_frames' EmptyNotice, so the list box frames all
// these notices alike.
KitFrame EmptyListNotice() {
  KitFrame f(168, 22);
  DrawKitTextCentred(f, "該当する仲間はいません", 84, 16, Ink(14, kRampGrey, 9, 14));
  return f;
}

KitFrame ForceMaxMark() {
  KitFrame f(72, 16);
  RaisedBox(f, 0, 0, 72, 16, kRampOrange, 9);
  DrawKitTextCentred(f, "FORCE MAX", 36, 12, Ink(11, kRampYellow, 13, 15));
  return f;
}

// The attack and hit labels are drawn 5 rows above a row's top; their tile sits lower in the frame
// so that it lines up with the row's numbers.
KitFrame NumberLabel(int w, int ramp, std::string_view text) {
  // The 14-row tile is copied into rows 8..21 of a 23-row frame. Rows 0..7 and 22 are left as the
  // new frame has them.
  KitFrame f(w, 23);
  const KitFrame tile = LabelTile(w, 14, ramp, text, 10, kRampGrey);
  for (int y = 0; y < tile.height; ++y) {
    for (int x = 0; x < w; ++x) f.At(x, 8 + y) = tile.At(x, y);
  }
  return f;
}

// n is 0..5, from frames 203..208.
KitFrame PersonalityIcon(int n) {
  // 0 the hero, 1..4 the four personalities, 5 not yet known (no battles).
  const int ramps[6] = {kRampYellow, kRampRed, kRampBlue, kRampGreen, kRampViolet, kRampGrey};
  const char* marks[6] = {"王", "熱", "冷", "陽", "陰", "？"};
  KitFrame f(20, 18);
  RaisedBox(f, 0, 0, 20, 18, ramps[n], 5);
  DrawKitTextCentred(f, marks[n], 10, 15, Ink(13));
  return f;
}

// The width 456 is exactly 210 + 246: a 206-wide labelled box, a four-pixel gap, then an outlined
// field.
KitFrame AbilityFrame() {
  KitFrame f(456, 20);
  RaisedBox(f, 0, 0, 206, 20, kRampSteel, 4);
  DrawKitText(f, "マップ能力", 8, 15, Ink(13, kRampYellow, 11, 15));
  KitFrameRect(f, 210, 0, 246, 20, RampColour(kRampSteel, 8));
  return f;
}

// k is 0..3, from frames 226..229. A k outside that range would read past both tables.
KitFrame AbilityIcon(int k) {
  const char* names[4] = {"敵位置", "宝位置", "魔法陣", "敵戦力"};
  const int ramps[4] = {kRampRed, kRampYellow, kRampViolet, kRampOrange};
  return LabelTile(56, 18, ramps[k], names[k], 12, kRampGrey);
}

// Frame 245, the last of the base sheet's 246 frames.
KitFrame RecipeHeader() {
  KitFrame f(526, 26);
  RaisedBox(f, 0, 0, 526, 26, kRampViolet, 4);
  DrawKitText(f, "紋章合成表", 10, 19, Ink(15, kRampYellow, 11, 15));
  DrawKitText(f, "紋章 ＋ 授ける紋章 ＝ 新しい紋章", 150, 18, Ink(13, kRampGrey, 9, 14));
  return f;
}

// The detail page's panel, drawn over the list window at (0, 0): a plain background inside the
// list's border, the page's rules and boxes (which the game also draws in colour 139) and labels.
KitFrame DetailLabels() {
  KitFrame f(640, 368);
  constexpr int kRule = 139;
  // The fill starts one pixel inside the window's left edge and one short of its right edge, from
  // row 47 down to row 367. This leaves the list border drawn around it visible.
  KitFillRect(f, kListWindowLeft + 1, 47, kListWindowRight - 1 - kListWindowLeft, 321, RampColour(kRampBlue, 2));
  KitFrameRect(f, 489, 55, 136, 142, kRule);
  // The two upper rules stop at x 489 (98 + 391), where the box at the right begins. The three
  // lower rules run to x 623 (98 + 526 - 1), one column short of the box's right edge at x 624.
  for (int y : {129, 175}) KitFillRect(f, 98, y, 391, 1, kRule);
  for (int y : {243, 269, 313}) KitFillRect(f, 98, y, 526, 1, kRule);
  const TextStyle label = Ink(12, kRampCyan, 9, 15);
  struct Label {
    int x, baseline;
    const char* text;
  } labels[] = {
      {104, 77, "名前"},   {104, 99, "クラス"}, {104, 121, "体力"},  {322, 121, "経験"},
      {322, 71, "性格"},   {104, 145, "FORCE"}, {104, 168, "命中"},  {322, 168, "矢避け"},
      {104, 192, "技能"},  {430, 262, "紋章"},  {104, 284, "武器"},  {104, 306, "効果"},
      {322, 330, "生還率"}, {104, 353, "撃破数"},
  };
  for (const Label& l : labels) DrawKitText(f, l.text, l.x, l.baseline, label);
  return f;
}

// A tutorial page: bottom-aligned in the help strip like a help picture.
KitFrame TutorialPage(int page) {
  // page is 0..3, from frames 98..101.
  const char* texts[4] = {
      "ここは傭兵団の拠点です。\n左のメニューから命令を選び、中央の一覧で仲間や武器を扱います。",
      "一ターンは三つのフェイズです。\n募集 → 編成 → 自由行動。上の表示をクリックでフェイズを進めます。",
      "一覧の列は上の「能力」「技能」「武器」で切り替えます。\n仲間をクリックすると詳しい能力が見られます。",
      "困ったときは画面下の説明を見て下さい。\n左下の案内役に触れると、今やることを教えてくれます。",
  };
  KitFrame f(600, 104);
  // Text starts at x 128, which is where the base background's help panel leaves room after its
  // letter-by-letter label.
  TextLines(f, texts[page], 128, 22, 22, Ink(15));
  return f;
}

}  // namespace

bool MakeBaseWidgetFrame(int n, KitFrame* out) {
  KitFrame& f = *out;
  if (n >= 46 && n <= 49) f = ClassIcon(n - 46);
  else if (n >= 50 && n <= 53) f = SmallClassIcon(n - 50);
  else if (n == 54) f = TeamMarker();
  else if (n == 55) f = DownRowMark();
  else if (n >= 56 && n <= 69) f = RoundBadge(20, kCrestRamps[n - 55], kCrestMarks[n - 55], 12);
  else if (n >= 84 && n <= 97) f = CrestName(n - 83);
  else if (n >= 98 && n <= 101) f = TutorialPage(n - 98);
  else if (n == 116) f = DetailLabels();
  else if (n >= 117 && n <= 124) f = Portrait(n - 117);
  else if (n == 125 || n == 126) f = StoryMark(n - 125);
  else if (n == 127) f = DownLabel(36);
  else if (n == 128) f = DownLabel(32);
  else if (n == 130) f = EmptyListNotice();
  else if (n == 137) f = ForceMaxMark();
  else if (n == 139) f = NumberLabel(28, kRampRed, "ATK");
  else if (n == 140) f = NumberLabel(30, kRampBlue, "HIT");
  else if (n >= 141 && n <= 167) f = LabelTile(20, 20, kRampLeaf, kSkillMarks[n - 140], 13, kRampGrey);
  else if (n >= 168 && n <= 190) f = LabelTile(20, 20, kRampViolet, kEffectMarks[n - 167], 9, kRampYellow);
  else if (n >= 203 && n <= 208) f = PersonalityIcon(n - 203);
  else if (n == 225) f = AbilityFrame();
  else if (n >= 226 && n <= 229) f = AbilityIcon(n - 226);
  else if (n == 245) f = RecipeHeader();
  else return false;
  // Reached only after one of the branches has assigned f.
  return true;
}
