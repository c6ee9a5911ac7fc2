/*
 * Draws a 240 x 60 logo and encodes it as a GIF with the game palette. The logo is a panel of the
 * given ramp with an inset orange border, the title centred on it, and a smaller second line
 * centred under the title. The two makers differ only in title and ramp.
 */
#include "tools/datakit/home_page_logo.h"

#include <string_view>

#include "tools/datakit/game_names.h"
#include "tools/datakit/gif_writer.h"
#include "tools/datakit/kit_draw.h"
#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

std::vector<u8> Logo(std::string_view title, int ramp) {
  KitFrame f(240, 60);
  KitPanel(f, 0, 0, f.width, f.height, ramp, 4, 10, 2);
  KitFrameRect(f, 3, 3, f.width - 6, f.height - 6, RampColour(kRampOrange, 12));
  DrawKitTextCentred(f, title, f.width / 2, 30, TextStyle{22, kRampYellow, 9, 15, RampColour(kRampGrey, 1)});
  DrawKitTextCentred(f, "公式ホームページへ", f.width / 2, 50, TextStyle{14, kRampGrey, 9, 15});
  return EncodeGif(f, GamePalette());
}

}  // namespace

std::vector<u8> MakeHomePageLogo() { return Logo(kKitGameTwoName, kRampViolet); }
std::vector<u8> MakeGameOneHomePageLogo() { return Logo(kKitGameOneName, kRampBlue); }
