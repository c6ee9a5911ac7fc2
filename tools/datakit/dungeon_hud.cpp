#include "tools/datakit/dungeon_hud.h"

#include <cmath>
#include <string>

#include "tools/datakit/dungeon_cards.h"
#include "tools/datakit/dungeon_endings.h"
#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kBlack = 16;
constexpr int kFrames = 85;

KitPicture Sheet() {
  KitPicture picture;
  picture.palettes.push_back(GamePalette());
  return picture;
}

void Bevel(KitFrame& f, int x, int y, int w, int h, int ramp, int fill) {
  KitFillRect(f, x, y, w, h, RampColour(ramp, fill));
  KitFillRect(f, x, y, w, 1, RampColour(ramp, fill + 4));
  KitFillRect(f, x, y, 1, h, RampColour(ramp, fill + 4));
  KitFillRect(f, x, y + h - 1, w, 1, RampColour(ramp, fill - 2));
  KitFillRect(f, x + w - 1, y, 1, h, RampColour(ramp, fill - 2));
}

// Frame 0: open over the map view, the panel below it with the twelve member places.
KitFrame HudBackground() {
  KitFrame f(640, 480);
  Bevel(f, 0, 382, 640, 98, kRampSteel, 3);
  for (int i = 0; i < 12; ++i) {
    const int x = 4 + 106 * (i % 6), y = i < 6 ? 386 : 430;
    KitFrameRect(f, x - 1, y - 1, 102, 50, RampColour(kRampSteel, 1));
    KitFillRect(f, x, y, 100, 48, RampColour(kRampSteel, 2));
  }
  // Under the area panel: the team's FORCE.
  KitFillRect(f, 2, 369, 112, 13, RampColour(kRampSteel, 2));
  DrawKitText(f, "T-FORCE", 6, 380, TextStyle{11, kRampYellow, 9, 14, kBlack});
  return f;
}

KitFrame Shadow(int frame) {
  KitFrame f(128, 96);
  // Slope shadows lean with the ground they lie on.
  const double lean = frame >= 2 ? ((frame - 2) % 4 - 1.5) * 1.5 : 0;
  KitEllipse(f, 64 + lean, 74, 13, 5, 1);
  return f;
}

const char* const kClassNames[4] = {"KNIGHT", "WARRIOR", "VALKYRIE", "SHOOTER"};
// The HUD's member cards stand in two rows 44 pixels apart (y 386 and 430), 106 apart across: a card
// is no taller than its row. The HUD writes the name from 8 pixels down and the HP gauge and the
// state word from 30 down, 18 from the left: the class name stands in the strip above the name.
constexpr int kCardWidth = 100;
constexpr int kCardHeight = 44;

KitFrame Portrait(int unitClass) {
  static const int kRamps[4] = {kRampBlue, kRampRed, kRampViolet, kRampGreen};
  const int ramp = kRamps[unitClass];
  KitFrame f(kCardWidth, kCardHeight);
  for (int y = 0; y < kCardHeight; ++y) KitFillRect(f, 0, y, kCardWidth, 1, RampColour(ramp, 3 + y / 11));
  KitFrameRect(f, 0, 0, kCardWidth, kCardHeight, RampColour(ramp, 10));
  DrawKitText(f, kClassNames[unitClass], 6, 7, TextStyle{9, ramp, InkLow(ramp, 11), 15, kBlack});
  return f;
}

KitFrame PortraitGlow() {
  KitFrame f(kCardWidth, kCardHeight);
  KitFrameRect(f, 0, 0, kCardWidth, kCardHeight, RampColour(kRampYellow, 15));
  KitFrameRect(f, 1, 1, kCardWidth - 2, kCardHeight - 2, RampColour(kRampYellow, 12));
  return f;
}

KitFrame RankPicture(const std::string& label, int ramp) {
  KitFrame f(130, 22);
  Bevel(f, 1, 1, 128, 20, ramp, 5);
  DrawKitTextCentred(f, label, 65, 16, TextStyle{13, kRampGrey, 10, 15, kBlack});
  return f;
}

KitFrame TextPicture(int width, int height, const std::string& text, int size, int ramp, int baseline) {
  KitFrame f(width, height);
  DrawKitTextCentred(f, text, width / 2, baseline, TextStyle{size, ramp, InkLow(ramp, 9), 15, kBlack});
  return f;
}

KitFrame StageClear() {
  KitFrame f(640, 110);
  for (int y = 10; y < 100; ++y) KitFillRect(f, 0, y, 640, 1, RampColour(kRampBlue, 2 + std::abs(55 - y) / 12));
  KitFillRect(f, 0, 10, 640, 2, RampColour(kRampYellow, 13));
  KitFillRect(f, 0, 98, 640, 2, RampColour(kRampYellow, 13));
  DrawKitTextCentred(f, "STAGE CLEAR", 320, 76, TextStyle{52, kRampYellow, 9, 15, RampColour(kRampBrown, 2)});
  return f;
}

// The order button: four strips (disabled, normal, hover, pressed) of 100 x 24.
KitFrame OrderButton(const std::string& label) {
  KitFrame f(100, 96);
  const int fills[4] = {3, 5, 8, 4};
  for (int s = 0; s < 4; ++s) {
    Bevel(f, 0, s * 24, 100, 24, s == 0 ? kRampGrey : kRampSteel, fills[s]);
    DrawKitText(f, label, 64, s * 24 + 17, TextStyle{11, s == 2 ? kRampYellow : kRampGrey, 9, 15, kBlack});
  }
  return f;
}

KitFrame Treasure(int t) {
  KitFrame f(128, 96);
  if (t <= 8) {
    // A chest; its lid opens as the taken counter runs.
    const int open = t - 1;
    KitFillRect(f, 52, 60, 24, 14, RampColour(kRampBrown, 8));
    KitFrameRect(f, 52, 60, 24, 14, RampColour(kRampYellow, 12));
    KitFillRect(f, 62, 64, 4, 5, RampColour(kRampYellow, 14));
    KitFillRect(f, 52, 52 - open * 2, 24, 8, RampColour(kRampBrown, 10));
    KitFrameRect(f, 52, 52 - open * 2, 24, 8, RampColour(kRampYellow, 12));
    if (open > 0) KitEllipse(f, 64, 58 - open, 6 + open, 3, RampColour(kRampYellow, 15));
  } else {
    // The orb: a glowing sphere that rises and fades once taken.
    const int k = t - 9;
    KitEllipse(f, 64, 58 - 3 * k, 9, 9, RampColour(kRampCyan, 12 - k / 2));
    KitEllipse(f, 61, 55 - 3 * k, 3, 3, RampColour(kRampGrey, 15));
  }
  return f;
}

// A badge of the treasure notice, `margin` clear pixels left of it. The notice draws the badges
// close to its texts: the drop badge 4 pixels behind the unit's name with the weapon's name 32 pixels
// after the badge's place, the get badge on the pixel where the weapon's name ends.
KitFrame Icon(const std::string& label, int ramp, int width, int margin, int size) {
  KitFrame f(margin + width, 20);
  Bevel(f, margin, 0, width, 20, ramp, 6);
  DrawKitTextCentred(f, label, margin + width / 2, 14 + size / 12, TextStyle{size, kRampGrey, 10, 15, kBlack});
  return f;
}

KitFrame HelpText() {
  KitFrame f(320, 70);
  const TextStyle style{13, kRampGrey, 10, 15, kBlack};
  DrawKitText(f, "操作の説明", 10, 18, TextStyle{14, kRampYellow, 10, 15, kBlack});
  DrawKitText(f, "テンキー・カーソル: 移動と攻撃　右ボタン: 向き", 10, 36, style);
  DrawKitText(f, "スペース: 作戦の変更　TAB: 地図　F1: 説明", 10, 54, style);
  return f;
}

// Frame 84 over the first floor: each pointer stands clear of the HUD text it points past (the area
// panel and the team's FORCE at the lower left, the order pictures at the lower right).
KitFrame HelpPointers() {
  KitFrame f(640, 480);
  const TextStyle style{14, kRampYellow, 10, 15, kBlack};
  DrawKitText(f, "仲間のHP ↓", 130, 378, style);
  DrawKitText(f, "作戦 ↓", 560, 336, style);
  DrawKitText(f, "↑ 地図 (TAB)", 470, 160, style);
  return f;
}

}  // namespace

std::vector<u8> MakeDungeonSheet(KitGame game) {
  KitPicture picture = Sheet();
  for (int n = 0; n < kFrames; ++n) {
    KitFrame f(8, 8);
    if (MakeDungeonCardFrame(n, &f) || MakeDungeonEndingFrame(game, n, &f)) {
      picture.frames.push_back(std::move(f));
      continue;
    }
    if (n == 0) f = HudBackground();
    if (n >= 1 && n <= 13) f = Shadow(n);
    if (n >= 14 && n <= 17) f = Portrait(n - 14);
    if (n == 18) f = PortraitGlow();
    if (n == 19) f = RankPicture("LEADER", kRampBlue);
    if (n >= 20 && n <= 23) f = RankPicture(std::string("VETERAN ") + std::string(static_cast<std::size_t>(n - 19), '*'), kRampBrown);
    if (n == 25) f = StageClear();
    if (n == 26) f = TextPicture(60, 16, "ORDER", 11, kRampYellow, 12);
    if (n == 27) f = OrderButton("SPACE");
    if (n == 28) f = OrderButton("EXIT");
    if (n == 29) f = TextPicture(60, 24, "ATTACK", 12, kRampRed, 17);
    if (n == 30) f = TextPicture(60, 24, "KEEP", 12, kRampGreen, 17);
    if (n == 31) f = TextPicture(60, 24, "RETREAT", 12, kRampCyan, 17);
    if (n >= 47 && n <= 62) f = Treasure(n - 46);
    if (n == 63) f = Icon("DROP", kRampBrown, 28, 0, 9);
    if (n == 64) f = Icon("CHEST", kRampOrange, 40, 0, 11);
    if (n == 65) f = Icon("ORB", kRampCyan, 40, 0, 11);
    if (n == 66 || n == 67) f = Icon("GET!", kRampRed, 40, 4, 11);
    if (n == 83) f = HelpText();
    if (n == 84) f = HelpPointers();
    picture.frames.push_back(std::move(f));
  }
  return EncodeK12(picture);
}

std::vector<u8> MakeDungeonHelpIcons() {
  KitPicture picture = Sheet();
  for (int n = 0; n < 64; ++n) {
    KitFrame f(390, 22);
    std::string label;
    int ramp = kRampSteel;
    if (n < 14) label = "紋章 " + std::to_string(n + 1), ramp = kRampYellow;
    else if (n < 41) label = "スキル " + std::to_string(n - 13), ramp = kRampGreen;
    else label = "武器の魔法効果 " + std::to_string(n - 40), ramp = kRampMagenta;
    Bevel(f, 0, 1, 20, 20, ramp, 8);
    DrawKitText(f, label, 26, 17, TextStyle{14, kRampGrey, 10, 15, kBlack});
    picture.frames.push_back(std::move(f));
  }
  return EncodeK12(picture);
}
