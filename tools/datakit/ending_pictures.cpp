/*
 * Builds Game II's ending as one 12-frame picture and encodes it with the game palette. Frame 0 is
 * the band frame with the title, 8 the dawn background, 10 the last picture and 11 the staff roll;
 * every other index gets a 16 x 16 black tile. KitEndingFrame, KitCaption and KitStaffRoll are
 * also the shared helpers that Game I's ending calls with its own colours and lines.
 */
#include "tools/datakit/ending_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/datakit/game_names.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kBlack = 16;
constexpr int kFrames = 12;
// The clip rows run from 21 up to 451; row 452 is the first row below the roll.
constexpr int kRollTop = 21;     // the roll's clip rectangle on the screen
constexpr int kRollBottom = 452;

// Frame 8: dawn over the mountains the company came back from.
KitFrame BackgroundFrame() {
  KitFrame f(640, 480);
  for (int y = 0; y < 480; ++y) {
    const int ramp = y < 200 ? kRampViolet : kRampOrange;
    // The sky runs from violet position 2 to 7 over rows 0..199 (y 199 gives 2 + 1194 / 200 = 7).
    // Below it, orange climbs from 5 at row 200 to 13 at row 340 and stays at 13 from there down.
    const int position = y < 200 ? 2 + y * 6 / 200 : std::min(13, 5 + (y - 200) * 8 / 140);
    for (int x = 0; x < 640; ++x) f.At(x, y) = RampColour(ramp, position);
  }
  // The sun's centre is on row 350 but only rows 300..349 are drawn, so just its upper half shows.
  for (int y = 300; y < 350; ++y)
    for (int x = 280; x < 360; ++x)
      if (std::hypot(x - 320.0, y - 350.0) < 40) f.At(x, y) = RampColour(kRampYellow, 14);
  // The ridges are drawn after the sun, so the far ridge (rows 256..344 or lower) covers the sun's
  // foot wherever it rises above row 350.
  for (int x = 0; x < 640; ++x) {
    const int far = 300 + static_cast<int>(30 * std::sin(x / 61.0) + 14 * std::sin(x / 23.0 + 0.7));
    const int near = 380 + static_cast<int>(24 * std::sin(x / 47.0 + 2.0) + 9 * std::sin(x / 13.0));
    // Rows above the near ridge are the lighter steel 4, and rows from it down are steel 2.
    for (int y = far; y < 480; ++y) f.At(x, y) = RampColour(kRampSteel, y < near ? 4 : 2);
  }
  return f;
}

// Frame 10: the last picture.
KitFrame LastFrame() {
  KitFrame f(640, 480);
  KitFillRect(f, 0, 0, 640, 480, kBlack);
  KitFrameRect(f, 60, 120, 520, 240, RampColour(kRampYellow, 10));
  // The inner rule is inset by 4 pixels on every side of the outer one.
  KitFrameRect(f, 64, 124, 512, 232, RampColour(kRampYellow, 6));
  DrawKitTextCentred(f, "おわり", 320, 220, TextStyle{48, kRampYellow, 9, 15, RampColour(kRampOrange, 3)});
  DrawKitTextCentred(f, "THANK YOU FOR PLAYING", 320, 280, TextStyle{22, kRampGrey, 9, 15});
  DrawKitTextCentred(f, "クリックで戻ります", 320, 330, TextStyle{16, kRampGrey, 7, 12});
  return f;
}

// Frame 11: the staff roll, transparent around its lines so the background shows through.
KitFrame StaffRollFrame() {
  static const KitRollLine kLines[] = {
      {120, kKitGameTwoName, 40, kRampYellow},
      {44, "ケストレル・サーガ 第二部", 22, kRampGrey},
      {120, "企画・監督", 16, kRampSkin},
      {32, "鷹野 翔", 22, kRampGrey},
      {80, "プログラム", 16, kRampSkin},
      {32, "北原 真一", 22, kRampGrey},
      {30, "石動 ミナ", 22, kRampGrey},
      {80, "グラフィック", 16, kRampSkin},
      {32, "風間 ゆう", 22, kRampGrey},
      {30, "志賀 透", 22, kRampGrey},
      {30, "早瀬 いろは", 22, kRampGrey},
      {80, "マップ・戦闘設計", 16, kRampSkin},
      {32, "真柴 隆", 22, kRampGrey},
      {80, "シナリオ", 16, kRampSkin},
      {32, "結城 さやか", 22, kRampGrey},
      {80, "音楽", 16, kRampSkin},
      {32, "遠峰 響", 22, kRampGrey},
      {80, "効果音", 16, kRampSkin},
      {32, "日向 蒼", 22, kRampGrey},
      {80, "テストプレイ", 16, kRampSkin},
      {32, "ケストレル・ワークス 全員", 22, kRampGrey},
      {80, "スペシャルサンクス", 16, kRampSkin},
      {32, "遊んでくれたあなた", 22, kRampGrey},
      {140, "制作", 16, kRampSkin},
      {44, "KESTREL WORKS", 30, kRampYellow},
  };
  return KitStaffRoll(kKitStaffRollHeight, kLines);
}

// Frames no step of the ending draws: a small dark tile each.
KitFrame UnusedFrame() {
  KitFrame f(16, 16);
  KitFillRect(f, 0, 0, 16, 16, kBlack);
  return f;
}

}  // namespace

KitFrame KitEndingFrame(int bandColour, std::string_view title) {
  KitFrame f(640, 480);
  // Only the bands and the title are painted, and rows 21..451 are left as the new frame holds
  // them. The bottom band starts at row 452 and is 28 rows tall.
  KitFillRect(f, 0, 0, 640, kRollTop, bandColour);
  KitFillRect(f, 0, kRollBottom, 640, 480 - kRollBottom, bandColour);
  // The gold rules lie inside the bands: rows 19..20 at the foot of the top band and rows 452..453
  // at the head of the bottom one.
  KitFillRect(f, 0, kRollTop - 2, 640, 2, RampColour(kRampYellow, 12));
  KitFillRect(f, 0, kRollBottom, 640, 2, RampColour(kRampYellow, 12));
  DrawKitTextCentred(f, title, 320, 16, TextStyle{13, kRampYellow, 8, 14});
  return f;
}

void KitCaption(KitFrame& f, const KitCaptionLook& look, std::initializer_list<const char*> lines) {
  // The panel is 58 rows plus lineGap for each line after the first. For example, with lineGap 28,
  // two lines give 86 rows, and a bottom of 436 puts the top at 350.
  const int height = 58 - look.lineGap + look.lineGap * static_cast<int>(lines.size());
  const int top = look.bottom - height;
  KitFillRect(f, look.left, top, look.width, height, look.fill);
  KitFrameRect(f, look.left, top, look.width, height, RampColour(kRampYellow, 11));
  KitFrameRect(f, look.left + 3, top + 3, look.width - 6, height - 6, look.innerRule);
  // The first baseline is 36 rows below the panel's top.
  int baseline = top + 36;
  for (const char* line : lines) {
    DrawKitTextCentred(f, line, 320, baseline, TextStyle{20, kRampGrey, 9, 15, kBlack});
    baseline += look.lineGap;
  }
}

KitFrame KitStaffRoll(int height, std::span<const KitRollLine> lines) {
  KitFrame f(640, height);
  int y = 0;
  for (const KitRollLine& line : lines) {
    // Each gap is added before its line is drawn, so a baseline is the sum of the gaps up to and
    // including its line. In Game II the title sits at row 120, its subtitle at 164, and the last
    // line at 1486, inside the 1560-row roll.
    y += line.gap;
    DrawKitTextCentred(f, line.text, 320, y, TextStyle{line.size, line.ramp, 9, 15, kBlack});
  }
  return f;
}

std::vector<u8> MakeEndingPictures() {
  KitPicture picture;
  // The switch picks a frame by its index. The default branch fills indices 1..7 and 9.
  for (int k = 0; k < kFrames; ++k) {
    switch (k) {
      case 0: picture.frames.push_back(KitEndingFrame(RampColour(kRampViolet, 2), kKitGameTwoName)); break;
      case 8: picture.frames.push_back(BackgroundFrame()); break;
      case 10: picture.frames.push_back(LastFrame()); break;
      case 11: picture.frames.push_back(StaffRollFrame()); break;
      default: picture.frames.push_back(UnusedFrame()); break;
    }
  }
  // The picture carries one palette, which covers all 12 frames.
  picture.palettes.push_back(GamePalette());
  return EncodeK12(picture);
}
