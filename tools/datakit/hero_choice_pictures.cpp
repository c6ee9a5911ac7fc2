#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/datakit/hero_portraits.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/select_pictures.h"

namespace {

constexpr int kBlack = 16;
constexpr int kFigureSize = 58;

const char* const kHeroNames[2] = {"ファイン", "エルリア"};

// Where the screen draws the two hero pictures (8 and 9), and the spinning figure (16 to 23).
constexpr int kHeroPictureX[2] = {185, 345};
constexpr int kHeroPictureY = 136;
constexpr int kFigureY = 108;

KitFrame Background(int ramp) {
  KitFrame f(640, 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool stripe = ((x + y) / 16) % 2 == 0;
      f.At(x, y) = RampColour(ramp, std::min(15, 1 + y * 3 / 480 + (stripe ? 1 : 0)));
    }
  }
  return f;
}

KitFrame Header(const char* text, int ramp) {
  KitFrame f(640, 48);
  KitPanel(f, 0, 0, 640, 44, ramp, 3, 8, 1);
  DrawKitText(f, text, 24, 31, TextStyle{24, kRampYellow, 9, 15, kBlack});
  return f;
}

KitFrame HelpBar(int ramp) {
  KitFrame f(640, 40);
  KitPanel(f, 0, 0, 640, 40, ramp, 2, 5, 1);
  DrawKitTextCentred(f, "クリック・←→・1／2：主人公を選ぶ", 320, 26, TextStyle{15, kRampGrey, 9, 15, kBlack});
  return f;
}

// A hero's name on its plate, right of the portrait in the hero picture.
void NamePlate(KitFrame& f, int x, int y, int hero) {
  KitPanel(f, x, y, 56, 49, hero == 0 ? kRampBlue : kRampViolet, 3, 8, 1);
  DrawKitTextCentred(f, kHeroNames[hero], x + 28, y + 30, TextStyle{13, kRampGrey, 10, 15, kBlack});
}

// The panel holds the spinning figure whole, its top edge above the figure's ring. It carries the
// name plates under the hero pictures' own: the screen draws the hero not chosen through a checker
// pattern, which leaves that hero's portrait dimmed and the name whole.
KitFrame Panel() {
  KitFrame f(640, 240);
  const int top = kFigureY - 4;
  KitPanel(f, 168, top, 304, 234 - top, kRampSteel, 2, 6, 1);
  for (int hero = 0; hero < 2; ++hero) NamePlate(f, kHeroPictureX[hero] + 44, kHeroPictureY, hero);
  return f;
}

KitFrame Prompt() {
  KitFrame f(640, 100);
  DrawKitTextCentred(f, "どちらの主人公で冒険を始めますか？", 320, 84, TextStyle{18, kRampGrey, 10, 15, kBlack});
  return f;
}

KitFrame Plate(bool lit) {
  KitFrame f(100, 26);
  KitPanel(f, 0, 0, 100, 26, lit ? kRampYellow : kRampSteel, lit ? 6 : 3, lit ? 13 : 6, lit ? 3 : 1);
  DrawKitTextCentred(f, "スピリアルナイト", 50, 18, TextStyle{12, kRampGrey, lit ? 11 : 8, 15, kBlack});
  return f;
}

// The hero buttons are clear: the hero pictures and plates show the choice.
KitFrame HeroButton() { return KitFrame(128, 4 * 176); }

KitFrame HeroPicture(int hero) {
  KitFrame f(100, 49);
  DrawHeroPortrait(f, 0, 0, 44, 49, hero);
  NamePlate(f, 44, 0, hero);
  return f;
}

// Frame k of the spinning star: four points turned by k eighths of a quarter turn, inside a ring.
// The name entry draws it shrunk to 30 x 30 right behind the typed name: the clear margin round the
// ring keeps it off the last letter.
KitFrame Figure(int k) {
  KitFrame f(kFigureSize, kFigureSize);
  const double c = kFigureSize / 2.0;
  const double turn = k * (std::numbers::pi / 2) / 8;
  for (int y = 0; y < kFigureSize; ++y) {
    for (int x = 0; x < kFigureSize; ++x) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      const double r = std::hypot(dx, dy);
      const double reach = 6.5 + 13 * std::pow(std::abs(std::cos(2 * (std::atan2(dy, dx) - turn))), 6);
      if (r < reach) {
        f.At(x, y) = r < 5 ? RampColour(kRampGrey, 15) : RampColour(kRampYellow, std::clamp(15 - static_cast<int>(r / 2.2), 6, 15));
      } else if (r > 17.5 && r < 20.5) {
        f.At(x, y) = RampColour(kRampCyan, 10);
      }
    }
  }
  return f;
}

// The flash on the chosen hero: large and bright first, then smaller and fading.
KitFrame Flash(bool early) {
  KitFrame f(72, 64);
  const double radius = early ? 31 : 22;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 72; ++x) {
      const double r = std::hypot(x + 0.5 - 36, (y + 0.5 - 32) * 1.1);
      if (r < radius) f.At(x, y) = RampColour(kRampYellow, std::clamp(15 - static_cast<int>(r * (early ? 6 : 9) / radius), 4, 15));
    }
  }
  return f;
}

// The name entry's OK and back buttons name their keys: the back button, and with it Esc, is there
// only for a new hero.
KitFrame Button(const char* label, const char* key) { return KitButton(120, 40, label, 18, key); }

// The ramp of the backgrounds, headers and help bars: game II's green, game I's night blue.
std::vector<u8> SelectSheet(int ramp) {
  KitPicture picture;
  picture.frames = {Background(ramp),       Header("主人公の選択", ramp), HelpBar(ramp),
                    Panel(),                Prompt(),                     Plate(false),
                    Plate(true),            HeroButton(),                 HeroPicture(0),
                    HeroPicture(1),         KanaPanelFrame(),             NameEntryHeaderFrame(ramp),
                    NameEntryHelpBar(ramp), KanaButtonFrame(),            Button("決定", "Enter"),
                    Button("戻る", "Esc")};
  for (int k = 0; k < 8; ++k) picture.frames.push_back(Figure(k));
  picture.frames.push_back(Flash(false));  // 24
  picture.frames.push_back(Flash(true));   // 25
  picture.palettes.push_back(GamePalette());
  return EncodeK12(picture);
}

}  // namespace

std::vector<u8> MakeSelectSheet() { return SelectSheet(kRampLeaf); }
std::vector<u8> MakeSelectSheetGameOne() { return SelectSheet(kRampBlue); }
