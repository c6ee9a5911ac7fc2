// Stand-in for the company records until they are built: the progress block with the one field read
// so far (the music track now playing), and the options byte.
#pragma once

#include "engine/types.h"

struct GameProgress {
  u8 reserved0[656];
  i32 musicTrack;  // +656 -1 none
  u8 reserved660[980];
};
static_assert(sizeof(GameProgress) == 1640);

extern GameProgress g_progress;
extern u8 g_options;
