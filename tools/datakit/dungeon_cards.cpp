#include "tools/datakit/dungeon_cards.h"

#include <cmath>
#include <string>

#include "tools/datakit/dungeon_names.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/title_plates.h"

namespace {

constexpr int kFirstPlate = 32;  // + dungeon 0..3
constexpr int kReturnCard = 36;
constexpr int kFirstDigit = 37;  // + digit 0..9
constexpr int kBanner = 68;
constexpr int kFirstLabel = 69;  // + dungeon 0..3

constexpr int kStepWidth = 14;
constexpr int kBannerHeight = 64;  // the label follows 64 rows below the banner's top
constexpr int kLabelHeight = 56;

// Dark ink on the descent card's white: faint edges light, full coverage nearly black.
KitPlateLook DescentCardLook() {
  return KitPlateLook{TextStyle{36, kRampSteel, 9, 1, RampColour(kRampGrey, 12)},
                      TextStyle{40, kRampSteel, 9, 1, RampColour(kRampGrey, 12)}, RampColour(kRampSteel, 6)};
}

// A descent's plate: the name, and where there is room after it a flight of steps going down.
KitFrame DescentPlate(int dungeon) {
  const KitPlateLook look = DescentCardLook();
  KitFrame f = KitTitlePlate(kKitDungeonNames[dungeon], true, look);
  const int from = kPlateNameX + MeasureKitText(kKitDungeonNames[dungeon], look.name) + 20;
  if (from + 4 * kStepWidth > kPlateMarkX - 10) return f;
  for (int k = 0; k < 4; ++k) {
    KitFillRect(f, from + k * kStepWidth, 22 + 8 * k, kStepWidth, 32 - 8 * k, RampColour(kRampSteel, 12 - k));
    KitFillRect(f, from + k * kStepWidth, 22 + 8 * k, kStepWidth, 2, RampColour(kRampSteel, 7));
  }
  return f;
}

// The card of a return to the base, on the same white: the words in the descent card's ink.
KitFrame ReturnCard() {
  const KitPlateLook look = DescentCardLook();
  KitFrame f(640, 100);
  DrawKitTextCentred(f, "拠点へ帰還", 320, 50, look.name);
  KitFillRect(f, 200, 62, 240, 2, look.ruleColour);
  DrawKitTextCentred(f, "RETURN TO BASE", 320, 86, TextStyle{16, kRampSteel, 10, 4, -1});
  return f;
}

// The boss fight's banner: a dark red band between gold rules, the warning across it.
KitFrame BossBanner() {
  KitFrame f(640, kBannerHeight);
  for (int y = 4; y < kBannerHeight - 4; ++y) {
    const int glow = 6 - std::abs(y - kBannerHeight / 2) / 5;
    KitFillRect(f, 0, y, 640, 1, RampColour(kRampRed, glow < 1 ? 1 : glow));
  }
  KitFillRect(f, 0, 2, 640, 2, RampColour(kRampYellow, 11));
  KitFillRect(f, 0, kBannerHeight - 4, 640, 2, RampColour(kRampYellow, 11));
  for (int side = 0; side < 2; ++side) {
    const int x = side == 0 ? 120 : 520;
    KitLine(f, x - 14, kBannerHeight / 2, x + 14, kBannerHeight / 2, 3, RampColour(kRampYellow, 13));
    KitEllipse(f, x, kBannerHeight / 2, 5, 5, RampColour(kRampYellow, 15));
  }
  DrawKitTextCentred(f, "強敵出現", 320, 45, TextStyle{34, kRampYellow, 9, 15, RampColour(kRampRed, 1)});
  return f;
}

// Under the banner: where the fight takes place. Game I's dungeons keep their master on the last
// floor; the cave's guardians stand on several floors.
KitFrame BossLabel(int dungeon) {
  KitFrame f(640, kLabelHeight);
  const std::string place = dungeon == kKitCaveDungeon ? std::string(kKitDungeonNames[dungeon]) + "　番人の間"
                                                      : std::string(kKitDungeonNames[dungeon]) + "　最深部";
  const TextStyle style{24, kRampGrey, 9, 15, RampColour(kRampRed, 1)};
  const int width = MeasureKitText(place, style);
  KitFillRect(f, 320 - width / 2 - 24, 42, width + 48, 1, RampColour(kRampRed, 6));
  DrawKitTextCentred(f, place, 320, 32, style);
  return f;
}

}  // namespace

bool MakeDungeonCardFrame(int n, KitFrame* out) {
  KitFrame& f = *out;
  if (n >= kFirstPlate && n <= kFirstPlate + kKitCaveDungeon) f = DescentPlate(n - kFirstPlate);
  else if (n == kReturnCard) f = ReturnCard();
  else if (n >= kFirstDigit && n < kFirstDigit + 10) f = KitTitleDigit(n - kFirstDigit, DescentCardLook());
  else if (n == kBanner) f = BossBanner();
  else if (n >= kFirstLabel && n <= kFirstLabel + kKitCaveDungeon) f = BossLabel(n - kFirstLabel);
  else return false;
  return true;
}
