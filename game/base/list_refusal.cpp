// The refusal notice that the company's lists share.
#include "engine/cursor.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "game/base/list_modes.h"
#include "game/base/menu_bar.h"

int RefuseWithNotice(u16 message, u32 title) {
  PlaySe(18, 0);
  RedrawCursor(g_screen);
  if (ShowMessageWindowModal(100, message, kMessageOk, 0, -1, nullptr) == -1) return -1;
  RedrawListScreen(title, 0);
  return 0;
}
