#include "tools/datakit/town_pictures_game1.h"

#include <cmath>
#include <string>
#include <string_view>

#include "tools/datakit/base_help_pictures.h"
#include "tools/datakit/base_pictures.h"
#include "tools/datakit/dungeon_names.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/region_map.h"

namespace {

constexpr int kFrameCount = 246;  // as game II's base sheet

TextStyle Ink(int size, int ramp = kRampGrey, int low = 10, int high = 15) {
  return TextStyle{size, ramp, low, high, kKitShadow};
}

// --- The phase-3 map (106) and the three dungeons' places on it (107 to 109) ----------------------

struct Place {
  int x, y;  // the place's rectangle, 72 x 38, where the game tests the mouse
  const char* name;
  int ramp;
};
const Place kPlaces[3] = {
    {353, 189, kKitDungeonNames[0], kRampSteel},
    {443, 153, kKitDungeonNames[1], kRampViolet},
    {182, 261, kKitDungeonNames[2], kRampRed},
};
constexpr int kTownX = 548, kTownY = 300;  // the town's gate, where the roads start

KitFrame RegionMap() {
  KitFrame f(640, 372);
  MapGround(f, 82);
  // Woods and hills.
  for (int k = 0; k < 60; ++k) {
    const double x = 110 + KitNoise(k, 1, 3) * 500 / 256.0, y = 100 + KitNoise(k, 2, 3) * 260 / 256.0;
    KitEllipse(f, x, y, 9, 6, RampColour(kRampLeaf, 4 + k % 3));
  }
  // The coast along the top and a river down to it.
  for (int x = 97; x < 627; ++x) {
    const int shore = 104 + static_cast<int>(8 * std::sin(x / 37.0));
    KitFillRect(f, x, 82, 1, shore - 82, RampColour(kRampBlue, 7));
    const int river = 330 - (x - 97) * 2 / 5 + static_cast<int>(10 * std::sin(x / 29.0));
    if (x > 300 && x < 430) KitFillRect(f, x, river, 1, 6, RampColour(kRampBlue, 9));
  }
  // Roads from the town to each place.
  for (const Place& p : kPlaces) {
    KitLine(f, kTownX, kTownY, p.x + 36, p.y + 34, 4, RampColour(kRampBrown, 10));
  }
  MapTown(f, kTownX, kTownY, "ケストレル");
  DrawKitTextCentred(f, "行き先の遺跡をクリックして下さい", 362, 362, Ink(13));
  return f;
}

// A ruin's entrance in its place's rectangle, with its name under it.
KitFrame RuinPlace(const Place& p) {
  KitFrame f(640, 372);
  const int x = p.x, y = p.y;
  KitEllipse(f, x + 36, y + 32, 40, 10, RampColour(kRampOlive, 3));
  RaisedBox(f, x + 8, y + 6, 56, 30, p.ramp, 7);
  for (int c = 0; c < 4; ++c) KitFillRect(f, x + 10 + c * 15, y, 8, 7, RampColour(p.ramp, 8));
  for (int r = 0; r < 12; ++r) KitFillRect(f, x + 28 + r / 3, y + 36 - 20 + r, 16 - 2 * (r / 3), 1, kKitShadow);
  KitFillRect(f, x + 26, y + 18, 20, 18, kKitShadow);
  const TextStyle style = Ink(13, kRampYellow);
  DrawKitTextCentred(f, p.name, x + 36, y + 54, style);
  return f;
}

// Phase 3 with a list open: a small map under the menu's five commands, and the three places on it.
constexpr int kMiniX = 6, kMiniY = 212, kMiniW = 82, kMiniH = 100;

int MiniX(int x) { return kMiniX + (x - 97) * kMiniW / 530; }
int MiniY(int y) { return kMiniY + (y - 90) * kMiniH / 280; }

KitFrame MiniMap() {
  KitFrame f(96, 330);
  RaisedBox(f, kMiniX, kMiniY, kMiniW, kMiniH, kRampOlive, 6);
  KitFillRect(f, kMiniX + 1, kMiniY + 1, kMiniW - 2, 5, RampColour(kRampBlue, 7));
  KitFillRect(f, MiniX(kTownX) - 4, MiniY(kTownY) - 3, 8, 6, RampColour(kRampBrown, 10));
  DrawKitTextCentred(f, "自由行動", 47, kMiniY + kMiniH + 14, Ink(12, kRampYellow));
  return f;
}

KitFrame MiniPlace(int index) {
  const Place& p = kPlaces[index];
  KitFrame f(96, 330);
  const int cx = MiniX(p.x + 36), cy = MiniY(p.y + 19);
  Disc(f, cx, cy, 5, RampColour(p.ramp, 12));
  const char digit[2] = {static_cast<char>('1' + index), 0};
  DrawKitTextCentred(f, digit, cx, cy + 4, TextStyle{10, kRampGrey, 0, 2});
  return f;
}

// --- Tutorial (4, 98 to 102, 105) ------------------------------------------------------------------

// Over the base while the tutorial explains the list window: a list with its parts named.
KitFrame ListWindowGuide() {
  KitFrame f(640, 372);
  KitPanel(f, 96, 48, 532, 322, kRampSteel, 2, 7, 0);
  KitFillRect(f, 98, 56, 526, 30, RampColour(kRampSteel, 4));
  DrawKitText(f, "一覧ウィンドウ", 110, 77, Ink(16, kRampYellow));
  for (int r = 0; r < 12; ++r) {
    if (r % 2 == 1) KitFillRect(f, 98, 87 + 23 * r, 526, 23, RampColour(kRampSteel, 3));
  }
  const char* const rows[] = {"← 行をクリックで選びます", "← 右クリックで一つ前に戻ります",
                              "↑ 上の「能力」「技能」「武器」で列を切り替えます",
                              "→ 右上の矢印でページをめくります"};
  for (int i = 0; i < 4; ++i) DrawKitText(f, rows[i], 130, 128 + 46 * i, Ink(15));
  DrawKitTextCentred(f, "← メニュー", 150, 350, Ink(14, kRampYellow));
  return f;
}

KitFrame TutorialPage(std::string_view text) {
  KitFrame f(600, 104);
  TextLines(f, text, 128, 22, 22, Ink(15));
  return f;
}

bool TutorialText(int n, const char** text) {
  switch (n) {
    case 98: *text = "ようこそ、傭兵団の拠点へ。\nここで仲間を雇い、武器を整えて、三つの遺跡に挑みます。"; return true;
    case 99: *text = "一ターンは三つのフェイズです。募集 → 編成 → 自由行動。\n上のフェイズ表示をクリックすると次のフェイズへ進みます。"; return true;
    case 100: *text = "左のメニューから命令を選びます。\nはじめの数ターンは、鍵の印の命令はまだ使えません。"; return true;
    case 101: *text = "中央の一覧で仲間や武器を扱います。\n行をクリックで選び、右クリックで一つ前に戻ります。"; return true;
    case 102: *text = "列は上の「能力」「技能」「武器」で切り替えます。\n行が多いときは右上の矢印でページをめくります。"; return true;
    case 105: *text = "自由行動では、地図の遺跡をクリックして出撃します。\n遺跡の奥には、それぞれの主が待っています。"; return true;
    default: return false;
  }
}

// --- The lock mark (202) ---------------------------------------------------------------------------

// A small padlock at the right end of a menu entry that is still locked, clear of its label.
KitFrame LockMark() {
  KitFrame f(88, 28);
  const int cx = 82;
  KitRing(f, cx, 12, 2.5, 1.5, 1.0, RampColour(kRampGrey, 12));
  KitFillRect(f, cx - 5, 13, 10, 9, RampColour(kRampYellow, 11));
  KitFrameRect(f, cx - 5, 13, 10, 9, RampColour(kRampOrange, 5));
  KitFillRect(f, cx, 16, 1, 3, kKitShadow);
  return f;
}

// --- The records page (230) with three dungeon blocks, and the boss lines (239 to 242) --------------

void Field(KitFrame& f, int x, int y, int w, int h) { KitPanel(f, x, y, w, h, kRampSteel, 3, 1, 6); }

// The block of a dungeon whose record line the game draws at (x, y).
void DungeonBlock(KitFrame& f, int x, int y, const char* name) {
  Field(f, x - 3, y - 22, 256, 60);
  DrawKitText(f, name, x + 26, y - 6, Ink(14));
  DrawKitText(f, "最深", x + 50, y + 16, Ink(12, kRampYellow));
  DrawKitText(f, "帰還率", x + 128, y + 16, Ink(12, kRampYellow));
}

KitFrame RecordsPage() {
  KitFrame f = MakeBaseFrame(230);
  KitFillRect(f, 98, 164, 528, 146, RampColour(kRampSteel, 2));
  DungeonBlock(f, 100, 200, kPlaces[0].name);
  DungeonBlock(f, 363, 200, kPlaces[1].name);
  DungeonBlock(f, 100, 263, kPlaces[2].name);
  const int x = 363, y = 263;
  Field(f, x - 3, y - 22, 256, 60);
  DrawKitText(f, "ランキング", x + 26, y - 6, Ink(14));
  DrawKitText(f, "位", x + 107, y + 16, Ink(12, kRampYellow));
  DrawKitText(f, "勝", x + 21, y + 36, Ink(12, kRampYellow));
  DrawKitText(f, "敗", x + 151, y + 36, Ink(12, kRampYellow));
  return f;
}

KitFrame BossLineLabel() {
  KitFrame f(66, 20);
  KitPanel(f, 0, 0, 66, 20, kRampBrown, 6, 10, 2);
  DrawKitTextCentred(f, "ボスの階", 33, 15, Ink(12, kRampYellow));
  return f;
}

// The stamp of a dungeon's beaten boss, with the boss's name.
KitFrame BossStamp(int dungeon) {
  KitFrame f(118, 20);
  KitPanel(f, 0, 0, 118, 20, kRampRed, 8, 13, 3);
  DrawKitTextCentred(f, std::string(kKitAreaNames[dungeon]) + "撃破", 59, 15, Ink(12, kRampYellow));
  return f;
}

KitFrame TownFrame(int n) {
  const char* text = nullptr;
  if (TutorialText(n, &text)) return TutorialPage(text);
  switch (n) {
    case 4: return ListWindowGuide();
    case 106: return RegionMap();
    case 107:
    case 108:
    case 109: return RuinPlace(kPlaces[n - 107]);
    case 111: return MiniMap();
    case 112:
    case 113:
    case 114: return MiniPlace(n - 112);
    case 202: return LockMark();
    case 230: return RecordsPage();
    case 239: return BossLineLabel();
    case 240:
    case 241:
    case 242: return BossStamp(n - 240);
    default: return MakeBaseFrame(n);
  }
}

// What game I's help strip says otherwise: the dungeons in place of the cave, and the notices of
// the turns in which locked commands open.
const KitHelpText kGameOneHelp[] = {
    {18, "リナークの遺跡：街の北にある遺跡へ出発します。"},
    {19, "フューリエンの遺跡：海沿いの遺跡へ出発します。"},
    {20, "カーリアスの遺跡：西の森の奥の遺跡へ出発します。"},
    {21, ""},
    {42, "自由行動：地図の遺跡か、ランキング戦を選んで出撃します。"},
    {46, "【お知らせ】武器屋が店を開きました！\n「武器購入」と「武器売却」が使えるようになりました。"},
    {47, "【お知らせ】紋章の師が街に来ました！\n「紋章修得」で仲間に紋章を授けられるようになりました。"},
    {48, "【お知らせ】紋章の合成ができるようになりました！\n紋章を持つ仲間にも、合成表の紋章を授けられます。"},
    {50, "【お知らせ】傭兵団の名が広まりました！\nランキング戦に挑めるようになりました。"},
    {54, "到達：三つの遺跡で到達した階の合計です。"},
    {69, "パディナ：第３フェイズです。\n地図の遺跡をクリックして出撃しましょう。"},
};

}  // namespace

std::vector<u8> MakeBasePictureGameOne() {
  KitPicture picture;
  for (int n = 0; n < kFrameCount; ++n) picture.frames.push_back(TownFrame(n));
  picture.palettes.push_back(GamePalette());
  return EncodeK12(picture);
}

std::vector<u8> MakeBaseHelpPicturesGameOne() { return MakeBaseHelpPicturesWith(kGameOneHelp); }
