#include <string>

#include "game/base/kana_table.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"
#include "tools/datakit/select_pictures.h"

namespace {

constexpr int kBlack = 16;
constexpr int kCell = 24;

void KanaBlock(KitFrame& f, int x) { KitPanel(f, x - 7, 93, 5 * 25 + 12, 10 * 25 + 13, kRampSteel, 2, 7, 1); }

}  // namespace

KitFrame KanaPanelFrame() {
  KitFrame f(640, 480);
  KanaBlock(f, 101);
  KanaBlock(f, 276);
  for (int entry = 0; entry < kKanaEntries; ++entry) {
    if (IsKanaBlank(entry)) continue;
    i32 x = 0, y = 0;
    KanaButtonPosition(entry, &x, &y);
    const bool backspace = entry == kKanaBackspaceEntry;
    KitFillRect(f, x, y, kCell, kCell, RampColour(backspace ? kRampRed : kRampSteel, backspace ? 4 : 4));
    KitFrameRect(f, x, y, kCell, kCell, RampColour(kRampSteel, 6));
    const TextStyle style{backspace ? 11 : 17, kRampGrey, 9, 15, kBlack};
    DrawKitTextCentred(f, KanaEntryUtf8(entry), x + kCell / 2, y + (backspace ? 16 : 19), style);
  }
  return f;
}

KitFrame NameEntryHeaderFrame(int ramp) {
  KitFrame f(640, 100);
  KitPanel(f, 0, 0, 640, 44, ramp, 3, 8, 1);
  DrawKitText(f, "名前の入力", 24, 31, TextStyle{24, kRampYellow, 9, 15, kBlack});
  KitPanel(f, 190, 50, 260, 44, kRampSteel, 1, 1, 8);
  KitFrameRect(f, 193, 53, 254, 38, RampColour(kRampCyan, 6));
  return f;
}

// The bar serves a new hero and a renamed unit alike, so it names only the keys of both: the back
// button, which only a new hero has, names its key itself.
KitFrame NameEntryHelpBar(int ramp) {
  KitFrame f(640, 40);
  KitPanel(f, 0, 0, 640, 40, ramp, 2, 5, 1);
  DrawKitTextCentred(f, "クリック：文字を入れる　　右クリック・BackSpace・←：一字消す　　Enter：決定", 320, 26,
                     TextStyle{13, kRampGrey, 9, 15, kBlack});
  return f;
}

KitFrame KanaButtonFrame() {
  KitFrame f(kCell, kCell * 4);
  // Disabled and normal are clear, so the letter of the panel shows; hover and pressed frame it.
  KitFrameRect(f, 0, 2 * kCell, kCell, kCell, RampColour(kRampYellow, 14));
  KitFrameRect(f, 1, 2 * kCell + 1, kCell - 2, kCell - 2, RampColour(kRampYellow, 11));
  KitFrameRect(f, 0, 3 * kCell, kCell, kCell, RampColour(kRampOrange, 13));
  KitFrameRect(f, 1, 3 * kCell + 1, kCell - 2, kCell - 2, RampColour(kRampOrange, 13));
  return f;
}
