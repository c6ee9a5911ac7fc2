/*
 * Builds the K12 picture sheets for the studio logo, the title screen, the message window and the
 * message banks. Every sheet goes through SheetOf, which pairs its frames with the single game
 * palette. Each frame of a message bank is numbered from 0 up to the bank's frame count. It takes
 * its text from the bank's table, or a numbered placeholder where the table has no entry. The
 * dungeon sheet then swaps one of those frames for the controls frame.
 */
#include "tools/datakit/scene_pictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "tools/datakit/dungeon_controls.h"
#include "tools/datakit/game_names.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kBlack = 16;  // colour 16: the black of a cleared screen

// Every frame of a sheet shares this one palette.
KitPicture SheetOf(std::vector<KitFrame> frames) {
  KitPicture picture;
  picture.frames = std::move(frames);
  picture.palettes.push_back(GamePalette());
  return picture;
}

// --- Logo ---------------------------------------------------------------------------------------

KitFrame LogoFrame() {
  KitFrame f(360, 150);
  // An emblem: a ring in the orange ramp with a wing of three feathers inside.
  const double cx = 60, cy = 75;
  for (int y = 0; y < f.height; ++y) {
    for (int x = 0; x < 130; ++x) {
      const double d = std::hypot(x - cx, y - cy);
      // The ring is 10 pixels thick and darkens outward. d = 44 gives position 15, and d = 54
      // gives 15 - 5 = 10.
      if (d >= 44 && d <= 54) f.At(x, y) = RampColour(kRampOrange, 15 - static_cast<int>((d - 44) / 2));
    }
  }
  for (int k = 0; k < 3; ++k) {
    for (int t = 0; t < 60; ++t) {
      const int x = 36 + t;
      // Feather k rises with slope (3 - k)/4: feather 0 climbs 45 rows over its 60 columns, and
      // feather 2 climbs 15. The feathers also thin (8, 6, 4 rows) and darken (13, 11, 9) from k =
      // 0 to 2.
      const int y = 100 - k * 14 - t * (3 - k) / 4;
      KitFillRect(f, x, y, 2, 8 - k * 2, RampColour(kRampYellow, 13 - k * 2));
    }
  }
  DrawKitText(f, "KESTREL", 130, 70, TextStyle{34, kRampGrey, 10, 15, RampColour(kRampOrange, 3)});
  DrawKitText(f, "WORKS", 134, 106, TextStyle{30, kRampSkin, 9, 15, RampColour(kRampGrey, 2)});
  DrawKitText(f, "ケストレル・ワークス", 136, 134, TextStyle{16, kRampGrey, 8, 13});
  return f;
}

// --- Title --------------------------------------------------------------------------------------

constexpr int kTitleButtonWidth = 136;
// The height of each title button.
constexpr int kTitleStrip = 36;

KitFrame TitleBackground(KitGame game) {
  KitFrame f(640, 480);
  // A night sky over a moor: the blue ramp brightens toward the horizon at row 320.
  for (int y = 0; y < 480; ++y) {
    // Row 0 gives position 1 and row 320 gives 10. Row 479 gives 1 + 4311/320 = 14.
    const int sky = std::min(15, 1 + y * 9 / 320);
    for (int x = 0; x < 640; ++x) f.At(x, y) = RampColour(kRampBlue, sky);
  }
  // Stars from a fixed sequence.
  u32 seed = 12345;
  for (int i = 0; i < 90; ++i) {
    // A fixed seed makes the linear congruential sequence give the same stars on every run. x uses
    // the bits above the lowest 8, and y keeps the stars in the top 220 rows.
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 8) % 640);
    seed = seed * 1103515245u + 12345u;
    const int y = static_cast<int>((seed >> 8) % 220);
    f.At(x, y) = RampColour(kRampGrey, 12 + static_cast<int>(seed % 4));
  }
  // The moon.
  for (int y = 20; y < 90; ++y) {
    for (int x = 545; x < 615; ++x) {
      const double d = std::hypot(x - 580.0, y - 54.0);
      if (d < 28) f.At(x, y) = RampColour(kRampYellow, d < 24 ? 14 : 11);
    }
  }
  // Hills and the moor below the horizon.
  for (int x = 0; x < 640; ++x) {
    // The ridge wanders about 34 rows either side of row 300. Below it, rows above 340 take the
    // steel ramp and lower rows the olive ramp.
    const int ridge = 300 + static_cast<int>(22 * std::sin(x / 53.0) + 12 * std::sin(x / 17.0 + 1.3));
    for (int y = ridge; y < 480; ++y) {
      const int depth = std::min(15, (y - ridge) / 12);
      // Shade drops one step every 36 rows below the ridge, with a floor of 1. For example, 36
      // rows down gives depth 3 and position 4.
      f.At(x, y) = RampColour(y < 340 ? kRampSteel : kRampOlive, std::max(1, 5 - depth / 3));
    }
  }
  const TextStyle title{60, kRampYellow, 9, 15, RampColour(kRampBrown, 2)};
  const TextStyle sub{22, kRampGrey, 10, 15, RampColour(kRampBlue, 1)};
  if (game == kKitGameOne) {
    DrawKitTextCentred(f, "ケストレルムーア", 320, 150, title);
    DrawKitTextCentred(f, "～星海の秘宝～", 320, 196, sub);
  } else {
    DrawKitTextCentred(f, "ケストレルムーアⅡ", 320, 150, title);
    DrawKitTextCentred(f, kKitGameTwoName, 320, 196, sub);
  }
  // The panel behind the two buttons.
  KitPanel(f, 232, 262, 176, 112, kRampSteel, 2, 6, 1);
  DrawKitTextCentred(f, "Kestrel Works", 320, 462, TextStyle{14, kRampGrey, 6, 11});
  return f;
}

// --- Message window -----------------------------------------------------------------------------

constexpr int kWindowWidth = 400;
constexpr int kWindowHeight = 224;
// Message pictures are shorter than the 224-row window, leaving room for the yes/no buttons.
constexpr int kMessageHeight = 170;

KitFrame WindowFrame(int ramp) {
  KitFrame f(kWindowWidth, kWindowHeight);
  // Nested fills build the frame: a 3-pixel rim at position 12, then 3 pixels at position 7, then
  // a dark interior with a 1-pixel line at position 5 inset by 8.
  KitFillRect(f, 0, 0, kWindowWidth, kWindowHeight, RampColour(ramp, 12));
  KitFillRect(f, 3, 3, kWindowWidth - 6, kWindowHeight - 6, RampColour(ramp, 7));
  KitFillRect(f, 6, 6, kWindowWidth - 12, kWindowHeight - 12, RampColour(kRampGrey, 2));
  KitFrameRect(f, 8, 8, kWindowWidth - 16, kWindowHeight - 16, RampColour(ramp, 5));
  return f;
}

// --- Message texts ------------------------------------------------------------------------------

struct MessageText {
  int number;
  const char* text;  // lines separated by '\n'
};

const MessageText kFileSelectTexts[] = {
    {0, "このセーブデータを\n消去しますか？"},
};

const MessageText kSelectTexts[] = {
    {0, "この名前で\nよろしいですか？"},
    {1, "その名前は使えません。\n別の名前を入れて下さい。"},
    {2, "その名前はもう\n他の者が使っています。"},
};


const MessageText kDungeonTexts[] = {
    {0, "地上へ帰還しますか？"},
    {1, "次の階へ降りますか？"},
    {2, "この階を制覇しました。\n帰還しますか？"},
    {4, "地下２階に着きました。\nここから敵が強くなります。"},
    {5, "洞窟の最深部に\n着きました。"},
};

struct Bank {
  const MessageText* texts;
  int count;
  // The frame count can exceed the table size. The dungeon bank has five texts but six frames, so
  // message 3 gets the placeholder.
  int frames;  // the bank's frame count: one past its highest message
};

Bank BankOf(MessageBank bank) {
  switch (bank) {
    case kBankFileSelect: return {kFileSelectTexts, static_cast<int>(std::size(kFileSelectTexts)), 1};
    case kBankSelect: return {kSelectTexts, static_cast<int>(std::size(kSelectTexts)), 3};
    // Returns no frames, so a sheet made from this bank here is empty.
    case kBankBase: return {nullptr, 0, 0};  // made by base_pictures
    case kBankDungeon: return {kDungeonTexts, static_cast<int>(std::size(kDungeonTexts)), 6};
  }
  // Reached only for a value outside the listed banks, which yields no frames.
  return {nullptr, 0, 0};
}

}  // namespace

std::vector<u8> MakeLogoPicture() { return EncodeK12(SheetOf(std::vector<KitFrame>{LogoFrame()})); }

std::vector<u8> MakeTitlePicture(KitGame game) {
  return EncodeK12(SheetOf(std::vector<KitFrame>{
      TitleBackground(game),
      KitButton(kTitleButtonWidth, kTitleStrip, "ゲームスタート", 20),
      KitButton(kTitleButtonWidth, kTitleStrip, "ゲーム終了", 20),
  }));
}

// `ramp` colours the window's rims, and the two buttons follow it in the sheet.
std::vector<u8> MakeMessageWindow(int ramp) {
  return EncodeK12(SheetOf(std::vector<KitFrame>{
      WindowFrame(ramp),
      KitButton(96, 28, "はい", 18),
      KitButton(96, 28, "いいえ", 18),
  }));
}

KitFrame MessagePictureFrame(const std::string& text) {
  KitFrame f(kWindowWidth, kMessageHeight);
  const TextStyle style{20, kRampGrey, 10, 15, kBlack};
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Splitting "a\nb" gives "a" and "b". Text with no newline gives one line, and a trailing
  // newline adds an empty last line.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  const int lineHeight = 30;
  // Centres the block of lines on baseline 96. Two lines sit at 81 and 111, and three at 66, 96
  // and 126.
  int baseline = 96 - static_cast<int>(lines.size() - 1) * lineHeight / 2;
  for (const std::string& line : lines) {
    DrawKitTextCentred(f, line, kWindowWidth / 2, baseline, style);
    baseline += lineHeight;
  }
  return f;
}

namespace {

std::vector<KitFrame> MessageFrames(MessageBank which) {
  const Bank bank = BankOf(which);
  std::vector<KitFrame> frames;
  for (int n = 0; n < bank.frames; ++n) {
    // This placeholder is kept when no table entry has number n. If two entries share a number,
    // the later one wins.
    std::string text = "（メッセージ " + std::to_string(n) + "）";
    for (int i = 0; i < bank.count; ++i) {
      if (bank.texts[i].number == n) text = bank.texts[i].text;
    }
    frames.push_back(MessagePictureFrame(text));
  }
  return frames;
}

}  // namespace

std::vector<u8> MakeMessagePictures(MessageBank which) { return EncodeK12(SheetOf(MessageFrames(which))); }

std::vector<u8> MakeDungeonMessagePictures(KitGame game) {
  std::vector<KitFrame> frames = MessageFrames(kBankDungeon);
  // kDungeonControlsMessage must index one of the bank's six frames, since it overwrites an
  // existing element.
  frames[kDungeonControlsMessage] = DungeonControlsFrame(game);
  return EncodeK12(SheetOf(std::move(frames)));
}
