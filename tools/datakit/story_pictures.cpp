#include "tools/datakit/story_pictures.h"

#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kBlack = 16;
constexpr int kScrollTop = 4;  // the rows the scroll shows through
constexpr int kScrollBottom = 476;

// Frame 0: the night sky behind the scroll.
KitFrame BackdropFrame() {
  KitFrame f(640, 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) f.At(x, y) = RampColour(kRampBlue, 1 + y * 4 / 480);
  }
  for (int k = 0; k < 90; ++k) {  // a fixed scatter of stars
    const int x = (k * 197 + 31) % 640;
    const int y = (k * 113 + 17) % 470;
    f.At(x, y) = RampColour(kRampYellow, 10 + k % 5);
  }
  return f;
}

// Frame 1: thin gold rules along the scroll's edges, open in between.
KitFrame BorderFrame() {
  KitFrame f(640, 480);
  KitFillRect(f, 0, 0, 640, kScrollTop, kBlack);
  KitFillRect(f, 0, kScrollBottom, 640, 480 - kScrollBottom, kBlack);
  KitFillRect(f, 0, kScrollTop, 640, 1, RampColour(kRampYellow, 11));
  KitFillRect(f, 0, kScrollBottom - 1, 640, 1, RampColour(kRampYellow, 11));
  return f;
}

struct StoryLine {
  int gap;  // rows from the previous line's baseline
  const char* text;
  int size;
  int ramp;
};

// Frame 2: the story's lines, transparent around them so the backdrop shows through.
KitFrame ScrollFrame() {
  static const StoryLine kLines[] = {
      {200, "ケストレルムーア", 36, kRampYellow},
      {44, "～星海の秘宝～", 22, kRampYellow},
      {160, "遠い昔、星の海から一つの秘宝が落ちてきた。", 20, kRampGrey},
      {40, "秘宝は大地の奥深くに眠り、", 20, kRampGrey},
      {40, "その力を求める者たちが迷宮を掘り進めた。", 20, kRampGrey},
      {110, "やがて迷宮は魔物の巣となり、", 20, kRampGrey},
      {40, "秘宝の噂だけが街に残った。", 20, kRampGrey},
      {110, "辺境の街ケストレルには今も", 20, kRampGrey},
      {40, "腕に覚えのある傭兵たちが集まってくる。", 20, kRampGrey},
      {110, "三つの迷宮の最深部には", 20, kRampGrey},
      {40, "何が待っているのか――", 20, kRampGrey},
      {110, "あなたは傭兵隊の隊長として", 20, kRampGrey},
      {40, "仲間を雇い、鍛え、迷宮へ挑む。", 20, kRampGrey},
      {160, "いま、新たな物語が始まる。", 24, kRampOrange},
      {200, "KESTREL MOOR", 30, kRampYellow},
  };
  KitFrame f(kKitStoryWidth, kKitStoryHeight);
  int y = 0;
  for (const StoryLine& line : kLines) {
    y += line.gap;
    DrawKitTextCentred(f, line.text, 320, y, TextStyle{line.size, line.ramp, 9, 15, kBlack});
  }
  return f;
}

}  // namespace

std::vector<u8> MakeStoryPictures() {
  KitPicture picture;
  picture.frames = {BackdropFrame(), BorderFrame(), ScrollFrame()};
  picture.palettes.push_back(GamePalette());
  return EncodeK12(picture);
}
