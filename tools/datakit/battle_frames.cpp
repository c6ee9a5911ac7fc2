#include "tools/datakit/battle_frames.h"

#include <string>
#include <string_view>

#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kGoldMarkFrame = 133;
constexpr int kSurvivorFrame = 134;
constexpr int kKnockedOutFrame = 135;
constexpr int kLevelUpFrame = 136;
constexpr int kNoLootFrame = 138;
constexpr int kFirstPlateFrame = 209;  // + dungeon 0..5
constexpr int kFirstDigitFrame = 215;  // + digit 0..9

// Dungeons 0..2, the cave, (unused) and the ranking battle.
const char* const kPlateNames[6] = {"第一の遺跡", "第二の遺跡", "第三の遺跡", "ドルムアの洞窟", "", "ランキング戦"};

TextStyle Ink(int size, int ramp = kRampGrey, int low = 10, int high = 15) {
  return TextStyle{size, ramp, low, high, kKitShadow};
}

KitFrame RowMark(std::string_view text, int ramp) {
  KitFrame f(56, 20);
  RaisedBox(f, 0, 1, 56, 18, ramp, 6);
  DrawKitTextCentred(f, text, 28, 15, Ink(12, kRampGrey, 12, 15));
  return f;
}

// A few stacked coins and the word for the reward.
KitFrame GoldMark() {
  KitFrame f(72, 24);
  for (int k = 0; k < 3; ++k) KitEllipse(f, 12, 17 - 4 * k, 10, 4, RampColour(kRampYellow, 10 + 2 * k));
  DrawKitText(f, "報酬", 26, 18, Ink(15, kRampYellow, 11, 15));
  return f;
}

KitFrame NoLootNotice() {
  KitFrame f(168, 22);
  DrawKitTextCentred(f, "持ち帰った武器はありません", 84, 16, Ink(14, kRampGrey, 9, 14));
  return f;
}

// The plate of a title card: the name, then "B" where the floor number follows at its right edge.
KitFrame TitlePlate(int dungeon) {
  KitFrame f(430, 64);
  const std::string_view name = kPlateNames[dungeon];
  if (name.empty()) return f;
  KitFillRect(f, 40, 56, 360, 2, RampColour(kRampYellow, 9));
  DrawKitText(f, name, 60, 46, Ink(36, kRampYellow, 9, 15));
  if (dungeon != 5) DrawKitText(f, "B", 402, 50, Ink(40, kRampGrey, 10, 15));
  return f;
}

KitFrame BigDigit(int digit) {
  KitFrame f(32, 64);
  DrawKitTextCentred(f, std::to_string(digit), 16, 50, Ink(40, kRampGrey, 10, 15));
  return f;
}

}  // namespace

bool MakeBattleFrame(int n, KitFrame* out) {
  KitFrame& f = *out;
  if (n == kGoldMarkFrame) f = GoldMark();
  else if (n == kSurvivorFrame) f = RowMark("生還", kRampGreen);
  else if (n == kKnockedOutFrame) f = RowMark("負傷", kRampRed);
  else if (n == kLevelUpFrame) f = RowMark("LV UP", kRampOrange);
  else if (n == kNoLootFrame) f = NoLootNotice();
  else if (n >= kFirstPlateFrame && n < kFirstPlateFrame + 6) f = TitlePlate(n - kFirstPlateFrame);
  else if (n >= kFirstDigitFrame && n < kFirstDigitFrame + 10) f = BigDigit(n - kFirstDigitFrame);
  else return false;
  return true;
}
