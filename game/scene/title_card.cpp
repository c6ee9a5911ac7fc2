// The title card of a dungeon: its name plate and floor number on a plain colour, faded in.
#include "game/scene/title_card.h"

#include "engine/ck12.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/surface.h"
#include "engine/text_draw.h"
#include "engine/transition.h"
#include "game/scene/back_buffer.h"

namespace {

constexpr i32 kCardY = 190;
constexpr int kPlateFrame = 209;         // + dungeon 0..5
constexpr int kPlateDigitFrame = 215;
constexpr int kSmallPlateFrame = 32;     // + dungeon
constexpr int kSmallDigitFrame = 37;
constexpr int kDigitAdvance = 32;
constexpr int kPlainCardFrame = 36;
constexpr int kBannerFrame = 68;
constexpr int kBannerLabelFrame = 69;    // + dungeon

}  // namespace

// Builds the card on the back buffer filled with the colour, dissolves it in over 100, then copies
// the back buffer to the screen and presents it; -1 when the dissolve fails, else PresentFrame's
// answer.
int ShowDungeonTitleCard(int dungeon, int floor, int withTitle, int colour, int style) {
  const SurfaceDesc& back = g_backBuffer;
  FillRect(back, 0, 0, back.width, back.height, static_cast<u8>(colour));
  if (withTitle) {
    // Dungeons 0..2 place the plate at x -30 and the number at x 400; any other value, negatives
    // included, uses 20 and 450.
    const bool dungeonCard = dungeon >= 0 && dungeon <= 2;
    const i32 x = dungeonCard ? -30 : 20;
    const i32 numberX = dungeonCard ? 400 : 450;
    // Any non-zero style takes the small plate and digits and draws the floor even below 1; style
    // 0 draws the number only from floor 1.
    if (style != 0) {
      g_sceneImage.DrawClipped(back, back, x, kCardY, kSmallPlateFrame + dungeon);
      DrawNumberWithImage(back, numberX, kCardY, floor, g_sceneImage, kSmallDigitFrame, kDigitAdvance, 0);
    } else {
      g_sceneImage.DrawClipped(back, back, x, kCardY, kPlateFrame + dungeon);
      if (floor >= 1) DrawNumberWithImage(back, numberX, kCardY, floor, g_sceneImage, kPlateDigitFrame, kDigitAdvance, 0);
    }
  } else if (style == 1) {
    g_sceneImage.DrawClipped(back, back, 0, kCardY, kPlainCardFrame);
  } else if (style == 2) {
    g_sceneImage.DrawClipped(back, back, 0, 158, kBannerFrame);
    if (dungeon >= 0) g_sceneImage.DrawClipped(back, back, 0, 222, kBannerLabelFrame + dungeon);
  }
  ResetInput();
  if (RunTransition(back, kTransDissolve, nullptr, 100) == -1) return -1;
  // The finished card is copied onto the screen before it is presented.
  ShowBackBuffer();
  return PresentFrame(1);
}
