/*
 * Hands the base picture's maker its battle frames by number. MakeBattleFrame maps each known
 * number to one small drawer, and each drawer builds a fresh KitFrame from the shared ink helper
 * and colour ramps. The dungeon plates and the big digits come from the title-plate drawers with a
 * single entry-card look, so they share one set of colours.
 */
#include "tools/datakit/battle_frames.h"

#include <string_view>

#include "tools/datakit/dungeon_names.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/title_plates.h"

namespace {

constexpr int kGoldMarkFrame = 133;
constexpr int kSurvivorFrame = 134;
constexpr int kKnockedOutFrame = 135;
constexpr int kLevelUpFrame = 136;
constexpr int kNoLootFrame = 138;
constexpr int kFirstPlateFrame = 209;  // + dungeon 0..5
constexpr int kFirstDigitFrame = 215;  // + digit 0..9

// Dungeons 0..2, the cave, (unused) and the ranking battle.
const char* const kPlateNames[6] = {kKitDungeonNames[0], kKitDungeonNames[1], kKitDungeonNames[2],
                                    kKitDungeonNames[3], "", "ランキング戦"};
constexpr int kRankingPlate = 5;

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

// The entry card's plates and digits, light on the card's dark grey.
KitPlateLook EntryCardLook() {
  return KitPlateLook{Ink(36, kRampYellow, 9, 15), Ink(40, kRampGrey, 10, 15), RampColour(kRampYellow, 9)};
}

}  // namespace

bool MakeBattleFrame(int n, KitFrame* out) {
  KitFrame& f = *out;
  // *out is written only on a match; on false it keeps whatever the caller put there. Frame 137 is
  // not handled and returns false.
  if (n == kGoldMarkFrame) f = GoldMark();
  else if (n == kSurvivorFrame) f = RowMark("生還", kRampGreen);
  else if (n == kKnockedOutFrame) f = RowMark("負傷", kRampRed);
  else if (n == kLevelUpFrame) f = RowMark("LV UP", kRampOrange);
  else if (n == kNoLootFrame) f = NoLootNotice();
  else if (n >= kFirstPlateFrame && n < kFirstPlateFrame + 6)
    f = KitTitlePlate(kPlateNames[n - kFirstPlateFrame], n - kFirstPlateFrame != kRankingPlate, EntryCardLook());
  else if (n >= kFirstDigitFrame && n < kFirstDigitFrame + 10) f = KitTitleDigit(n - kFirstDigitFrame, EntryCardLook());
  else return false;
  return true;
}
