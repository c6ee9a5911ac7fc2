#include "tools/datakit/ending_pictures_game1.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "tools/datakit/ending_pictures.h"
#include "tools/datakit/game_names.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kBlack = 16;
constexpr int kFrames = 12;
constexpr int kWindowTop = 21;  // the roll's window and the pages' picture area: rows 21..451
constexpr int kWindowBottom = 452;

// A picture of the pages: only the window's rows are painted, so the frame under it shows above and
// below.
KitFrame PageCanvas() { return KitFrame(640, 480); }

void PaintRows(KitFrame& f, int top, int bottom, int ramp, int from, int to) {
  top = std::max(top, kWindowTop);
  bottom = std::min(bottom, kWindowBottom);
  for (int y = top; y < bottom; ++y) {
    const int position = from + (to - from) * (y - top) / std::max(1, bottom - top - 1);
    for (int x = 0; x < 640; ++x) f.At(x, y) = RampColour(ramp, position);
  }
}

// Scattered stars from a fixed sequence, brighter ones larger.
void PaintStars(KitFrame& f, int top, int bottom, int count) {
  u32 state = 0x5eed1u;
  for (int k = 0; k < count; ++k) {
    state = state * 214013u + 2531011u;
    const int x = static_cast<int>((state >> 16) % 640);
    state = state * 214013u + 2531011u;
    const int y = top + static_cast<int>((state >> 16) % static_cast<u32>(bottom - top));
    const int bright = 11 + static_cast<int>(state >> 29) % 5;
    f.At(x, y) = RampColour(kRampGrey, bright);
    if (bright >= 14 && x > 0 && x < 639 && y > top && y < bottom - 1) {
      for (const auto& [dx, dy] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}})
        f.At(x + dx, y + dy) = RampColour(kRampGrey, 10);
    }
  }
}

void FillDisc(KitFrame& f, double cx, double cy, double radius, int colour) {
  for (int y = std::max(0, static_cast<int>(cy - radius)); y <= std::min(f.height - 1, static_cast<int>(cy + radius)); ++y)
    for (int x = std::max(0, static_cast<int>(cx - radius)); x <= std::min(f.width - 1, static_cast<int>(cx + radius)); ++x)
      if (std::hypot(x - cx, y - cy) <= radius) f.At(x, y) = colour;
}

// A dark night sea under a starry sky with the horizon at row `horizon`.
void PaintNightSea(KitFrame& f, int horizon) {
  PaintRows(f, 0, horizon, kRampBlue, 1, 5);
  PaintStars(f, kWindowTop, horizon - 10, 160);
  PaintRows(f, horizon, 480, kRampBlue, 4, 1);
  for (int y = horizon + 4; y < kWindowBottom; y += 7) {
    const int half = 8 + (y - horizon) / 3;
    KitFillRect(f, 320 - half, y, 2 * half, 2, RampColour(kRampCyan, std::max(4, 12 - (y - horizon) / 12)));
  }
}

// The people of the company: small dark figures standing on row `ground`.
void PaintCompany(KitFrame& f, int firstX, int ground, int count, int colour) {
  for (int k = 0; k < count; ++k) {
    const int x = firstX + k * 22 + (k % 2) * 4;
    const int h = 34 + (k * 7) % 9;
    KitFillRect(f, x - 5, ground - h + 10, 10, h - 10, colour);
    FillDisc(f, x, ground - h + 5, 5.5, colour);
  }
}

// A caption over the lower part of a page: a dark panel with a gold rule and the lines centred.
KitFrame Caption(std::initializer_list<const char*> lines) {
  KitFrame f = PageCanvas();
  KitCaption(f, KitCaptionLook{40, 560, kWindowBottom - 16, 28, RampColour(kRampSteel, 1), RampColour(kRampYellow, 6)},
             lines);
  return f;
}

// Frame 1, the first page on its own: the words over the night sky.
KitFrame OpeningWords() {
  KitFrame f(640, 480);
  KitFillRect(f, 0, 0, 640, 480, kBlack);
  PaintStars(f, 0, 480, 120);
  DrawKitTextCentred(f, "三つの遺跡は、すべて踏破された。", 320, 230, TextStyle{26, kRampGrey, 9, 15, kBlack});
  DrawKitTextCentred(f, "――そして", 320, 280, TextStyle{20, kRampYellow, 8, 14, kBlack});
  return f;
}

// Frame 2: the company coming out of the third dungeon into the evening light.
KitFrame LeavingTheDungeon() {
  KitFrame f = PageCanvas();
  PaintRows(f, 0, 480, kRampOrange, 12, 5);
  for (int x = 0; x < 640; ++x) {
    const int ridge = 150 + static_cast<int>(40 * std::sin(x / 70.0) + 15 * std::sin(x / 19.0 + 1.3));
    for (int y = std::max(kWindowTop, ridge); y < kWindowBottom; ++y) f.At(x, y) = RampColour(kRampSteel, y < 300 ? 4 : 3);
  }
  for (int y = 200; y < 330; ++y)
    for (int x = 400; x < 560; ++x)
      if (std::hypot((x - 480.0) / 80, (y - 330.0) / 130) < 1) f.At(x, y) = RampColour(kRampYellow, 9 + (330 - y) / 40);
  KitFillRect(f, 0, 330, 640, kWindowBottom - 330, RampColour(kRampBrown, 3));
  PaintCompany(f, 300, 340, 6, RampColour(kRampSteel, 1));
  return f;
}

// Frame 4: the town welcoming the company home, flags over the roofs.
KitFrame TheTownWelcomes() {
  KitFrame f = PageCanvas();
  PaintRows(f, 0, 480, kRampCyan, 13, 8);
  FillDisc(f, 520, 90, 34, RampColour(kRampYellow, 15));
  for (int k = 0; k < 7; ++k) {
    const int x = 10 + k * 92, w = 76, h = 90 + (k * 37) % 60, top = 330 - h;
    KitFillRect(f, x, top, w, h, RampColour(kRampBrown, 7 + k % 3));
    for (int row = 0; row < 24; ++row) KitFillRect(f, x + 24 - row, top - 24 + row, 28 + 2 * row, 1, RampColour(kRampRed, 6));
    KitFillRect(f, x + 30, top + h - 30, 16, 30, RampColour(kRampBrown, 3));
    KitFillRect(f, x + 36, top - 70, 2, 46, RampColour(kRampGrey, 6));
    KitFillRect(f, x + 38, top - 70, 22, 12, RampColour(k % 2 ? kRampGreen : kRampYellow, 11));
  }
  KitFillRect(f, 0, 330, 640, kWindowBottom - 330, RampColour(kRampOlive, 8));
  PaintCompany(f, 220, 380, 9, RampColour(kRampSteel, 2));
  return f;
}

// Frame 6: the treasure of the star sea, glowing over the water.
KitFrame TheTreasure() {
  KitFrame f = PageCanvas();
  PaintNightSea(f, 300);
  for (int r = 60; r > 0; r -= 6) FillDisc(f, 320, 170, r, RampColour(kRampCyan, std::min(15, 6 + (60 - r) / 6)));
  for (int k = 0; k < 8; ++k) {
    const double a = k * 3.14159265 / 4;
    for (int t = 64; t < 110; ++t) {
      const int x = 320 + static_cast<int>(t * std::cos(a)), y = 170 + static_cast<int>(t * std::sin(a));
      if (y >= kWindowTop && y < kWindowBottom) f.At(x, y) = RampColour(kRampCyan, 13);
    }
  }
  return f;
}

// Frame 8: the night sea behind the last page and the staff roll.
KitFrame NightSea() {
  KitFrame f = PageCanvas();
  PaintNightSea(f, 340);
  FillDisc(f, 320, 330, 26, RampColour(kRampYellow, 13));
  KitFillRect(f, 0, 340, 640, 6, RampColour(kRampBlue, 3));
  return f;
}

// Frame 9: the title that rises ahead of the staff roll; clear around it so the sea shows.
KitFrame RisingTitle() {
  KitFrame f = PageCanvas();
  DrawKitTextCentred(f, "ケストレルムーアⅠ", 320, 200, TextStyle{44, kRampYellow, 9, 15, kBlack});
  DrawKitTextCentred(f, "星海の秘宝編", 320, 252, TextStyle{28, kRampGrey, 9, 15, kBlack});
  KitFillRect(f, 170, 272, 300, 2, RampColour(kRampYellow, 11));
  return f;
}

// Frame 10: the last picture; the play time is written at (64, 422) into the box at its foot.
KitFrame LastPicture() {
  KitFrame f(640, 480);
  KitFillRect(f, 0, 0, 640, 480, kBlack);
  PaintStars(f, 0, 380, 90);
  KitFrameRect(f, 60, 110, 520, 230, RampColour(kRampYellow, 10));
  KitFrameRect(f, 64, 114, 512, 222, RampColour(kRampYellow, 6));
  DrawKitTextCentred(f, "おわり", 320, 210, TextStyle{48, kRampYellow, 9, 15, RampColour(kRampOrange, 3)});
  DrawKitTextCentred(f, "THANK YOU FOR PLAYING", 320, 270, TextStyle{22, kRampGrey, 9, 15});
  DrawKitTextCentred(f, "物語は第二部「ドルム洞窟編」へ", 320, 312, TextStyle{16, kRampGrey, 7, 12});
  KitFillRect(f, 48, 402, 330, 40, RampColour(kRampBlue, 2));
  KitFrameRect(f, 48, 402, 330, 40, RampColour(kRampYellow, 8));
  return f;
}

// Frame 11: the staff roll, clear around its lines so the sea shows through.
KitFrame StaffRoll() {
  static const KitRollLine kLines[] = {
      {150, kKitGameOneName, 40, kRampYellow},
      {44, "星海の秘宝編", 22, kRampGrey},
      {130, "企画・監督", 16, kRampSkin},
      {32, "鷹野 翔", 22, kRampGrey},
      {80, "プログラム", 16, kRampSkin},
      {32, "北原 真一", 22, kRampGrey},
      {80, "グラフィック", 16, kRampSkin},
      {32, "風間 ゆう", 22, kRampGrey},
      {30, "志賀 透", 22, kRampGrey},
      {80, "迷宮設計", 16, kRampSkin},
      {32, "真柴 隆", 22, kRampGrey},
      {80, "シナリオ", 16, kRampSkin},
      {32, "結城 さやか", 22, kRampGrey},
      {80, "音楽・効果音", 16, kRampSkin},
      {32, "遠峰 響", 22, kRampGrey},
      {80, "テストプレイ", 16, kRampSkin},
      {32, "ケストレル・ワークス 全員", 22, kRampGrey},
      {80, "スペシャルサンクス", 16, kRampSkin},
      {32, "遊んでくれたあなた", 22, kRampGrey},
      {150, "制作", 16, kRampSkin},
      {44, "KESTREL WORKS", 30, kRampYellow},
  };
  return KitStaffRoll(kKitGameOneStaffRollHeight, kLines);
}

}  // namespace

std::vector<u8> MakeGameOneEndingPictures() {
  KitPicture picture;
  for (int k = 0; k < kFrames; ++k) {
    switch (k) {
      case 0: picture.frames.push_back(KitEndingFrame(RampColour(kRampBlue, 1), kKitGameOneName)); break;
      case 1: picture.frames.push_back(OpeningWords()); break;
      case 2: picture.frames.push_back(LeavingTheDungeon()); break;
      case 3:
        picture.frames.push_back(Caption({"最後の遺跡の最奥で、傭兵団は", "星海の秘宝を手にした。"}));
        break;
      case 4: picture.frames.push_back(TheTownWelcomes()); break;
      case 5:
        picture.frames.push_back(Caption({"町へ戻った一行を、人々は歓声で迎えた。", "その名は海を越え、", "大陸じゅうに語り継がれてゆく。"}));
        break;
      case 6: picture.frames.push_back(TheTreasure()); break;
      case 7:
        picture.frames.push_back(Caption({"秘宝は静かに光り続ける。", "次に挑む者が現れる、その日まで。"}));
        break;
      case 8: picture.frames.push_back(NightSea()); break;
      case 9: picture.frames.push_back(RisingTitle()); break;
      case 10: picture.frames.push_back(LastPicture()); break;
      default: picture.frames.push_back(StaffRoll()); break;
    }
  }
  picture.palettes.push_back(GamePalette());
  return EncodeK12(picture);
}
