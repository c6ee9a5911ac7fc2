#include "tools/datakit/save_slot_pictures.h"

#include "tools/datakit/hero_portraits.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kBlack = 16;
constexpr int kFirstButtonY = 95, kSlotSpacing = 80;
constexpr int kButtonWidth = 432, kButtonStrip = 72;

// What differs between the two games' sheets.
struct SaveSlotLook {
  int numberRamp;        // the panels of the slot numbers
  bool stars;            // a starry sky behind the lattice
  const char* subtitle;  // the game's name at the right of the header, or nullptr
};

constexpr SaveSlotLook kGameTwoLook{kRampCyan, false, nullptr};
constexpr SaveSlotLook kGameOneLook{kRampViolet, true, "～星海の秘宝～"};

void Stars(KitFrame& f) {
  u32 seed = 4242;
  for (int i = 0; i < 140; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 8) % 640);
    seed = seed * 1103515245u + 12345u;
    const int y = 48 + static_cast<int>((seed >> 8) % 392);
    const int shine = 8 + static_cast<int>(seed % 8);
    f.At(x, y) = RampColour(kRampGrey, shine);
    if (shine >= 14 && x > 0 && x < 639) {
      f.At(x - 1, y) = RampColour(kRampBlue, 9);
      f.At(x + 1, y) = RampColour(kRampBlue, 9);
    }
  }
}

KitFrame Background(const SaveSlotLook& look) {
  KitFrame f(640, 480);
  for (int y = 0; y < 480; ++y) KitFillRect(f, 0, y, 640, 1, RampColour(kRampBlue, 1 + y * 4 / 480));
  if (look.stars) Stars(f);
  // A faint lattice behind the slots.
  for (int y = 0; y < 480; y += 24) KitFillRect(f, 0, y, 640, 1, RampColour(kRampBlue, 4));
  for (int x = 0; x < 640; x += 24) KitFillRect(f, x, 0, 1, 480, RampColour(kRampBlue, 4));
  KitPanel(f, 0, 0, 640, 48, kRampSteel, 3, 7, 1);
  DrawKitTextCentred(f, "セーブデータの選択", 320, 34, TextStyle{26, kRampYellow, 9, 15, kBlack});
  if (look.subtitle) {
    const TextStyle small{14, kRampGrey, 8, 13, kBlack};
    DrawKitText(f, look.subtitle, 624 - MeasureKitText(look.subtitle, small), 31, small);
  }
  for (int slot = 0; slot < 3; ++slot) {
    const int top = kFirstButtonY + kSlotSpacing * slot;
    KitPanel(f, 44, top + 8, 52, 56, look.numberRamp, 4, 9, 2);
    const char* const numbers[3] = {"1", "2", "3"};
    const char* const keys[3] = {"F1", "F2", "F3"};
    DrawKitTextCentred(f, numbers[slot], 70, top + 44, TextStyle{30, kRampGrey, 10, 15, kBlack});
    DrawKitTextCentred(f, keys[slot], 70, top + 80, TextStyle{12, look.numberRamp, 8, 13});
  }
  return f;
}

// The slot button: its labels sit left of where the screen draws the hero's name and the turn.
KitFrame SlotButton() {
  KitFrame f(kButtonWidth, kButtonStrip * 4);
  struct Look {
    int ramp, fill, light, dark, ink, shift;
  };
  const Look looks[4] = {
      {kRampGrey, 3, 5, 1, RampColour(kRampGrey, 7), 0},
      {kRampSteel, 4, 8, 1, RampColour(kRampGrey, 13), 0},
      {kRampSteel, 7, 12, 3, RampColour(kRampYellow, 14), 0},
      {kRampSteel, 3, 2, 8, RampColour(kRampYellow, 12), 1},
  };
  for (int s = 0; s < 4; ++s) {
    const Look& l = looks[s];
    const int top = s * kButtonStrip;
    KitPanel(f, 0, top, kButtonWidth, kButtonStrip, l.ramp, l.fill, l.light, l.dark);
    // The field under the name and the turn.
    KitFillRect(f, 146 + l.shift, top + 20 + l.shift, 104, 28, RampColour(l.ramp, 1));
    KitFillRect(f, 303 + l.shift, top + 20 + l.shift, 54, 28, RampColour(l.ramp, 1));
    DrawKitText(f, "主人公", 86 + l.shift, top + 40 + l.shift, TextStyle{15, kRampGrey, 9, 15, kBlack});
    DrawKitText(f, "ターン", 256 + l.shift, top + 40 + l.shift, TextStyle{14, kRampGrey, 9, 15, kBlack});
    KitFillRect(f, 10 + l.shift, top + 12 + l.shift, 4, kButtonStrip - 24, l.ink);
  }
  return f;
}

// The screen draws a slot's hero picture at (464, 63 + 80 slot) and the new-game label of an empty
// slot at (384, 78 + 80 slot), above the slot's button (95 + 80 slot): both pictures leave their top
// rows and left columns clear so that what they show stays within the slot's row, between its turn
// field and its right edge.
constexpr int kHeroPictureY = 63, kNewGameLabelX = 384, kNewGameLabelY = 78;
constexpr int kTurnFieldEnd = 104 + 303 + 54, kRowEnd = 104 + kButtonWidth;
constexpr int kHeroPictureX = 464;
// The room between the turn field and the row's right edge, less a margin on each side.
constexpr int kCornerLeft = kTurnFieldEnd + 5, kCornerWidth = kRowEnd - 4 - kCornerLeft;

KitFrame HeroPicture(int hero) {
  const int left = kCornerLeft - kHeroPictureX, top = kFirstButtonY - kHeroPictureY + 4;
  KitFrame f(left + kCornerWidth, top + kButtonStrip - 8);
  DrawHeroPortrait(f, left, top, kCornerWidth, kButtonStrip - 8, hero);
  return f;
}

KitFrame NewGameLabel() {
  const int left = kCornerLeft - kNewGameLabelX, top = kFirstButtonY - kNewGameLabelY + 7;
  const int height = kButtonStrip - 14;
  KitFrame f(left + kCornerWidth, top + height);
  KitPanel(f, left, top, kCornerWidth, height, kRampOrange, 6, 12, 3);
  const TextStyle style{16, kRampYellow, 10, 15, kBlack};
  DrawKitTextCentred(f, "NEW", left + kCornerWidth / 2, top + 25, style);
  DrawKitTextCentred(f, "GAME", left + kCornerWidth / 2, top + 45, style);
  return f;
}

KitFrame HelpBar() {
  KitFrame f(640, 40);
  KitPanel(f, 0, 0, 640, 40, kRampSteel, 2, 5, 1);
  DrawKitTextCentred(f, "クリック・1～3・F1～F3：データを選ぶ　　右クリック：データを消す", 320, 26,
                     TextStyle{15, kRampGrey, 9, 15, kBlack});
  return f;
}

std::vector<u8> SaveSlotSheet(const SaveSlotLook& look) {
  KitPicture picture;
  picture.frames = {Background(look), SlotButton(), HeroPicture(0), HeroPicture(1), NewGameLabel(), HelpBar()};
  picture.palettes.push_back(GamePalette());
  return EncodeK12(picture);
}

}  // namespace

std::vector<u8> MakeSaveSlotSheet() { return SaveSlotSheet(kGameTwoLook); }
std::vector<u8> MakeSaveSlotSheetGameOne() { return SaveSlotSheet(kGameOneLook); }
