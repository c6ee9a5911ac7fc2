// The company lists' frames of the base picture.
#include "tools/datakit/base_list_frames.h"

#include <string_view>

#include "tools/datakit/hero_portraits.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kCell = 40;
constexpr int kGridLeft = 14;  // the grid's first cell from the panel's corner
constexpr int kGridTop = 13;

TextStyle Ink(int size, int ramp = kRampGrey, int low = 9, int high = 14) {
  return TextStyle{size, ramp, low, high, kKitShadow};
}

// The same size and place as the unit lists' notice, so that the list box frames it alike.
KitFrame EmptyNotice(std::string_view text) {
  KitFrame f(168, 22);
  DrawKitTextCentred(f, text, 84, 16, Ink(14));
  return f;
}

// The panel behind the 7 x 7 grid: cells in a dark field, the leader's cell in the middle lit.
KitFrame FormationPanel() {
  KitFrame f(kGridLeft * 2 + 7 * kCell, kGridTop * 2 + 7 * kCell);
  KitPanel(f, 0, 0, f.width, f.height, kRampSteel, 3, 7, 1);
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 7; ++col) {
      const int x = kGridLeft + kCell * col;
      const int y = kGridTop + kCell * row;
      const bool leader = row == 3 && col == 3;
      const bool inner = row >= 2 && row <= 4 && col >= 2 && col <= 4;
      KitFillRect(f, x + 1, y + 1, kCell - 2, kCell - 2, RampColour(leader ? kRampYellow : kRampSteel, leader ? 5 : inner ? 4 : 2));
      KitFrameRect(f, x, y, kCell, kCell, RampColour(kRampSteel, 6));
    }
  }
  return f;
}

// A button over a grid cell or a formation row: the disabled and normal strips leave what is
// beneath visible; hovering outlines, pressing fills lightly.
KitFrame OutlineButton(int w, int h) {
  KitFrame f(w, h * 4);
  KitFrameRect(f, 0, 2 * h, w, h, RampColour(kRampYellow, 13));
  KitFrameRect(f, 1, 2 * h + 1, w - 2, h - 2, RampColour(kRampYellow, 8));
  KitFrameRect(f, 0, 3 * h, w, h, RampColour(kRampOrange, 13));
  KitFrameRect(f, 1, 3 * h + 1, w - 2, h - 2, RampColour(kRampOrange, 9));
  return f;
}

// A member's small face on the grid; the kinds follow the large portraits' colours, and the heroes
// (kinds 0 and 1) are drawn as the hero choice shows them.
KitFrame SmallPortrait(int kind) {
  if (kind < 2) {
    KitFrame f(kCell, kCell);
    DrawHeroPortrait(f, 2, 2, kCell - 4, kCell - 4, kind);
    return f;
  }
  const int backs[8] = {kRampBlue, kRampSteel, kRampOlive, kRampBrown, kRampViolet, kRampMagenta, kRampCyan, kRampGrey};
  const int hair[8] = {kRampYellow, kRampBrown, kRampRed, kRampGrey, kRampOrange, kRampViolet, kRampYellow, kRampBrown};
  KitFrame f(kCell, kCell);
  KitFillRect(f, 2, 2, kCell - 4, kCell - 4, RampColour(backs[kind], 4));
  for (int y = 30; y < kCell - 2; ++y) KitFillRect(f, 20 - (y - 22), y, 2 * (y - 22), 1, RampColour(backs[(kind + 3) % 8], 8));
  Disc(f, 20, 20, 9, RampColour(kRampSkin, 11));
  for (int y = 9; y < 18; ++y) {
    for (int x = 10; x < 31; ++x) {
      const double dx = (x - 20) / 10.5, dy = (y - 17) / 8.0;
      if (dx * dx + dy * dy <= 1) f.At(x, y) = RampColour(hair[kind], 9);
    }
  }
  KitFillRect(f, 16, 20, 2, 2, RampColour(kRampGrey, 1));
  KitFillRect(f, 23, 20, 2, 2, RampColour(kRampGrey, 1));
  return f;
}

}  // namespace

bool IsPopupQuestion(int message) { return message == 1 || message == 4 || message == 6 || message == 7; }

KitFrame PopupQuestionFrame(const std::string& text) {
  KitFrame f(400, 170);
  DrawKitText(f, text, 26, 46, TextStyle{18, kRampGrey, 10, 15, kKitShadow});
  return f;
}

bool MakeBaseListFrame(int n, KitFrame* out) {
  KitFrame& f = *out;
  switch (n) {
    case 129: f = EmptyNotice("雇える傭兵はいません"); return true;
    case 131: f = EmptyNotice("売り物の武器はありません"); return true;
    case 132: f = EmptyNotice("武器庫は空です"); return true;
    case 191: f = FormationPanel(); return true;
    case 192: f = OutlineButton(kCell, kCell); return true;
    case 193: f = OutlineButton(220, 23); return true;
    default: break;
  }
  if (n >= 194 && n <= 201) {
    f = SmallPortrait(n - 194);
    return true;
  }
  return false;
}
