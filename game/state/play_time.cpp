#include "game/state/play_time.h"

#include "engine/now_ms.h"
#include "game/state/records.h"

void UpdatePlayTime() {
  const u32 now = GetNowMs();
  if (g_playTimeAnchor == 0) {
    g_playTimeAnchor = now;
    return;
  }
  // Unsigned subtraction gives the true interval across a wrap of the clock.
  const u32 elapsedSeconds = (now - g_playTimeAnchor) / 1000;
  const u64 seconds = static_cast<u64>(g_progress.playSeconds) + elapsedSeconds;
  g_progress.playSeconds = seconds > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<u32>(seconds);
  g_playTimeAnchor = now / 1000 * 1000;
}
