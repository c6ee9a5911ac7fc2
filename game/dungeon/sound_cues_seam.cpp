// Stand-in until the battle sound cues are built: there is no cue state.
#include "game/dungeon/sound_cues.h"

void ResetSoundCues() {}
