// The battle sound cues.
#pragma once

// Priority, latch and hold of the cue state := 0 (a floor or ranking battle is entered).
void ResetSoundCues();
