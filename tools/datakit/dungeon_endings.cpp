#include "tools/datakit/dungeon_endings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

#include "tools/datakit/dungeon_names.h"
#include "tools/datakit/ending_pictures.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kBlack = 16;
constexpr int kMasterFalls = 73;  // + dungeon
constexpr int kQuiet = 76;
constexpr int kFinding = 77;      // + dungeon
constexpr int kCleared = 80;      // + dungeon

// Each dungeon's colour, as on the base's map.
constexpr int kRuinRamps[kKitRuins] = {kRampSteel, kRampViolet, kRampRed};

int Clamp(int position) { return std::clamp(position, 0, 15); }

// --- Game I ---------------------------------------------------------------------------------------

// The deep hall of a ruin: the back wall, a floor of flagstones running toward the far arch, and
// pillars on both sides, lit from a shaft above the middle.
void PaintHall(KitFrame& f, int ramp) {
  constexpr int horizon = 250, cx = 320;
  for (int y = 0; y < 480; ++y) {
    const int position = y < horizon ? 1 + y * 3 / horizon : 2 + (y - horizon) * 3 / (480 - horizon);
    KitFillRect(f, 0, y, 640, 1, RampColour(ramp, position));
  }
  // The far arch, dark inside.
  KitFillRect(f, cx - 70, 120, 140, horizon - 120, RampColour(ramp, 5));
  KitEllipse(f, cx, 120, 70, 40, RampColour(ramp, 5));
  KitFillRect(f, cx - 54, 126, 108, horizon - 126, kBlack);
  KitEllipse(f, cx, 126, 54, 30, kBlack);
  // Flagstone joints: rows that widen toward the viewer and lines from the arch's foot.
  for (int k = 1; k < 9; ++k) {
    const int y = horizon + k * k * 3;
    if (y < 480) KitFillRect(f, 0, y, 640, 1, RampColour(ramp, 1));
  }
  for (int k = -8; k <= 8; ++k) KitLine(f, cx + k * 12, horizon, cx + k * 110, 480, 1, RampColour(ramp, 1));
  // Pillars in pairs, smaller toward the arch.
  for (int k = 0; k < 3; ++k) {
    const int w = 60 - k * 16, top = 30 + k * 40, bottom = 480 - k * 70;
    for (int side = -1; side <= 1; side += 2) {
      const int x = side < 0 ? 10 + k * 80 : 630 - k * 80 - w;
      KitFillRect(f, x, top, w, bottom - top, RampColour(ramp, 6 - k));
      KitFillRect(f, x + w / 5, top, w / 6, bottom - top, RampColour(ramp, 8 - k));
      KitFillRect(f, x - 4, top, w + 8, 10, RampColour(ramp, 7 - k));
      KitFillRect(f, x - 4, bottom - 10, w + 8, 10, RampColour(ramp, 4 - k));
    }
  }
  // The shaft of light from above onto the floor's middle.
  for (int y = 0; y < 400; ++y) {
    const int half = 30 + y / 6;
    for (int x = cx - half; x < cx + half; x += 2) {
      if ((x + y) % 4 == 0) KitDot(f, x, y, RampColour(kRampYellow, 6 + y / 100));
    }
  }
  KitEllipse(f, cx, 400, 110, 22, RampColour(ramp, 8));
}

// A caption at the foot of a picture: a dark band between gold rules with the lines centred.
void Caption(KitFrame& f, std::initializer_list<const char*> lines) {
  KitCaption(f, KitCaptionLook{30, 580, 464, 30, RampColour(kRampGrey, 1), RampColour(kRampYellow, 5)}, lines);
}

void Heading(KitFrame& f, const std::string& text, int baseline) {
  DrawKitTextCentred(f, text, 320, baseline, TextStyle{22, kRampYellow, 9, 15, kBlack});
}

// Frame 73 + d: the master of the dungeon lies fallen in its hall, sparks rising from it.
KitFrame MasterFalls(int dungeon) {
  KitFrame f(640, 480);
  const int ramp = kRuinRamps[dungeon];
  PaintHall(f, ramp);
  // The fallen master: a great dark body with its head and claws on the flagstones.
  KitEllipse(f, 320, 380, 130, 34, RampColour(ramp, 1));
  KitEllipse(f, 320, 366, 100, 30, kBlack);
  KitEllipse(f, 200, 384, 34, 20, kBlack);
  KitLine(f, 184, 372, 160, 344, 7, kBlack);
  KitLine(f, 206, 368, 196, 338, 7, kBlack);
  for (int k = 0; k < 4; ++k) KitLine(f, 420 + k * 12, 388, 436 + k * 14, 404, 4, kBlack);
  KitEllipse(f, 194, 380, 4, 2, RampColour(kRampRed, 6));
  for (int k = 0; k < 40; ++k) {
    const int x = 220 + KitNoise(dungeon, k, 1) * 200 / 256, y = 120 + KitNoise(dungeon, k, 2) * 230 / 256;
    KitEllipse(f, x, y, 1.5, 1.5, RampColour(kRampYellow, 10 + k % 6));
  }
  Heading(f, std::string(kKitDungeonNames[dungeon]) + "　最深部", 36);
  Caption(f, {(std::string("遺跡の主") + kKitAreaNames[dungeon] + "は倒れた。").c_str()});
  return f;
}

// The company: small dark figures walking on row `ground`, the first at x.
void Company(KitFrame& f, int x, int ground, int count, int colour) {
  for (int k = 0; k < count; ++k) {
    const int px = x + k * 26, tall = 30 + (k * 5) % 8;
    KitFillRect(f, px - 4, ground - tall + 9, 9, tall - 15, colour);
    KitLine(f, px - 2, ground - 7, px - 5, ground, 3, colour);
    KitLine(f, px + 2, ground - 7, px + 5, ground, 3, colour);
    KitEllipse(f, px, ground - tall + 4, 5, 5, colour);
    if (k % 3 == 0) KitLine(f, px + 5, ground - tall + 10, px + 12, ground - tall - 8, 2, colour);
  }
}

// Frame 76, after every dungeon of game I: quiet in the hall, the company by a torch going on.
KitFrame Quiet() {
  KitFrame f(640, 480);
  for (int y = 0; y < 480; ++y) KitFillRect(f, 0, y, 640, 1, RampColour(kRampBrown, y < 300 ? 1 + y / 150 : 3));
  // The torch on the left wall and its light.
  for (int r = 140; r > 0; r -= 14) KitEllipse(f, 130, 170, r, r * 0.8, RampColour(kRampBrown, Clamp(3 + (140 - r) / 20)));
  KitFillRect(f, 126, 170, 8, 40, RampColour(kRampBrown, 6));
  KitEllipse(f, 130, 160, 9, 14, RampColour(kRampOrange, 12));
  KitEllipse(f, 130, 164, 5, 8, RampColour(kRampYellow, 15));
  // The open door at the far end.
  KitFillRect(f, 440, 150, 90, 150, RampColour(kRampGrey, 4));
  KitFillRect(f, 450, 160, 70, 140, RampColour(kRampYellow, 9));
  KitEllipse(f, 485, 160, 35, 18, RampColour(kRampYellow, 9));
  KitFillRect(f, 0, 300, 640, 2, RampColour(kRampBrown, 5));
  Company(f, 250, 300, 6, kBlack);
  Caption(f, {"遺跡に、静けさが戻った。", "傭兵たちは、奥へ続く最後の扉をくぐる――"});
  return f;
}

// What the company found behind the master: a line each, as a stone tablet tells it.
constexpr const char* kFindings[kKitRuins][4] = {
    {"扉の奥の小部屋に、古い石板が眠っていた。", "『星の海より降りし宝を　三つの封に分かつ』",
     "リナークは、その封印のひとつを守っていたのだ。", "傭兵たちは石板を拠点へ持ち帰った。"},
    {"フューリエンの玉座の裏に、青く光る紋章があった。", "手を触れると、紋章は静かに砕け散り、",
     "遠い星の歌のような音が、遺跡じゅうに響いた。", "封印のひとつが、ここで解かれたのだ。"},
    {"カーリアスの炎が消えると、", "焼け焦げた壁一面に、星図が浮かび上がった。",
     "描かれた星々は、港の沖の海を指している。", "秘宝の眠る場所への、確かな手がかりだ。"},
};

// The find itself, over the tablet: a star seal, a crest, a chart of stars.
void PaintFind(KitFrame& f, int dungeon) {
  constexpr double cx = 320, cy = 118;
  if (dungeon == 0) {
    for (int k = 0; k < 5; ++k) {
      const double a = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / 5, b = a + 4 * std::numbers::pi / 5;
      KitLine(f, cx + 52 * std::cos(a), cy + 52 * std::sin(a), cx + 52 * std::cos(b), cy + 52 * std::sin(b), 4,
              RampColour(kRampYellow, 13));
    }
    KitRing(f, cx, cy, 58, 3, 1.0, RampColour(kRampYellow, 10));
  } else if (dungeon == 1) {
    for (int r = 54; r > 0; r -= 6) KitEllipse(f, cx, cy, r * 0.8, r, RampColour(kRampCyan, Clamp(14 - r / 6)));
    KitRing(f, cx, cy, 58, 3, 1.1, RampColour(kRampBlue, 12));
  } else {
    // Stars joined left to right inside the chart's ring.
    KitRing(f, cx, cy, 62, 3, 0.8, RampColour(kRampOrange, 9));
    int px = 0, py = 0;
    for (int k = 0; k < 8; ++k) {
      const int x = 262 + k * 16, y = 96 + KitNoise(k, 8, 2) * 48 / 256;
      if (k > 0) KitLine(f, px, py, x, y, 1, RampColour(kRampOrange, 10));
      KitEllipse(f, x, y, 3.5, 3.5, RampColour(kRampYellow, 15));
      px = x, py = y;
    }
  }
}

// Frame 77 + d: the tablet of the find and its tale.
KitFrame Finding(int dungeon) {
  KitFrame f(640, 480);
  const int ramp = kRuinRamps[dungeon];
  for (int y = 0; y < 480; ++y) KitFillRect(f, 0, y, 640, 1, RampColour(ramp, 1 + y / 160));
  RaisedBox(f, 50, 190, 540, 240, kRampGrey, 5);
  KitFrameRect(f, 58, 198, 524, 224, RampColour(kRampGrey, 3));
  for (int k = 0; k < 30; ++k) {
    KitDot(f, 60 + KitNoise(dungeon, k, 5) * 520 / 256, 200 + KitNoise(dungeon, k, 6) * 220 / 256, RampColour(kRampGrey, 3));
  }
  PaintFind(f, dungeon);
  Heading(f, kKitDungeonNames[dungeon], 30);
  int baseline = 248;
  for (const char* line : kFindings[dungeon]) {
    DrawKitTextCentred(f, line, 320, baseline, TextStyle{20, kRampGrey, 12, 15, RampColour(kRampGrey, 1)});
    baseline += 46;
  }
  return f;
}

// Frame 80 + d: the company out in the morning light before the ruin, the dungeon's name cleared.
KitFrame Cleared(int dungeon) {
  KitFrame f(640, 480);
  const int ramp = kRuinRamps[dungeon];
  for (int y = 0; y < 480; ++y) {
    const int sky = y < 300 ? RampColour(kRampOrange, Clamp(4 + y * 9 / 300)) : RampColour(kRampOlive, Clamp(6 - (y - 300) / 40));
    KitFillRect(f, 0, y, 640, 1, sky);
  }
  KitEllipse(f, 500, 300, 46, 46, RampColour(kRampYellow, 15));
  KitFillRect(f, 0, 300, 640, 180, RampColour(kRampOlive, 4));
  // The ruin on its hill: broken columns and an arch against the light.
  KitEllipse(f, 170, 310, 170, 40, RampColour(kRampOlive, 3));
  for (int k = 0; k < 5; ++k) {
    // The first and the third column still carry the lintel.
    const int x = 60 + k * 50, top = k == 0 || k == 2 ? 176 : 180 + KitNoise(dungeon, k, 9) % 50;
    KitFillRect(f, x, top, 26, 300 - top, RampColour(ramp, 3));
    KitFillRect(f, x + 4, top, 5, 300 - top, RampColour(ramp, 5));
  }
  KitFillRect(f, 50, 160, 150, 16, RampColour(ramp, 3));
  Company(f, 330, 380, 7, RampColour(kRampBrown, 1));
  DrawKitTextCentred(f, kKitDungeonNames[dungeon], 320, 70, TextStyle{28, kRampGrey, 10, 15, RampColour(kRampBrown, 2)});
  DrawKitTextCentred(f, "踏破", 320, 140, TextStyle{60, kRampYellow, 9, 15, RampColour(kRampBrown, 2)});
  DrawKitTextCentred(f, "― CLEAR ―", 320, 170, TextStyle{16, kRampGrey, 10, 15, RampColour(kRampBrown, 2)});
  Caption(f, {"傭兵団は、拠点へ帰還する。"});
  return f;
}

// --- Game II: the cave's last floor ------------------------------------------------------------------

KitFrame ClosingPicture(const std::string& title, const std::string& line) {
  KitFrame f(640, 400);
  for (int y = 0; y < 400; ++y) KitFillRect(f, 0, y, 640, 1, RampColour(kRampViolet, 1 + y / 60));
  DrawKitTextCentred(f, title, 320, 180, TextStyle{40, kRampYellow, 9, 15, kBlack});
  DrawKitTextCentred(f, line, 320, 240, TextStyle{20, kRampGrey, 10, 15, kBlack});
  return f;
}

}  // namespace

bool MakeDungeonEndingFrame(KitGame game, int n, KitFrame* out) {
  KitFrame& f = *out;
  if (game == kKitGameTwo) {
    if (n == 76) f = ClosingPicture("CONGRATULATIONS", "洞窟の最深部の主は倒れた。");
    else if (n == 77) f = ClosingPicture("THE CAVE IS SILENT", "傭兵たちは町へ帰ってゆく。");
    else if (n == 78) f = ClosingPicture("THE END?", "だが、冒険はまだ続く……");
    else return false;
    return true;
  }
  if (n >= kMasterFalls && n < kMasterFalls + kKitRuins) f = MasterFalls(n - kMasterFalls);
  else if (n == kQuiet) f = Quiet();
  else if (n >= kFinding && n < kFinding + kKitRuins) f = Finding(n - kFinding);
  else if (n >= kCleared && n < kCleared + kKitRuins) f = Cleared(n - kCleared);
  else return false;
  return true;
}
