#include "program/engine_hooks.h"

#include "engine/sound.h"
#include "game/state/records.h"

void ConnectEngineHooks() {
  // The music track now playing is part of the progress record, so that it is saved with it.
  g_bgmTrackRecord = &g_progress.musicTrack;
}
