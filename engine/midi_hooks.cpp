// The music player of the window's close hooks, which never opens a device.
#include "engine/return_zero.h"
#include "engine/sound.h"

MciPlayer g_mciPlayer;

int MciPlayer::PlayOrStop(bool play) {
  playing = play;
  return 0;
}

int MciPlayer::Close() {
  playing = false;
  closed = true;
  return 0;
}

// This edition's window sends nothing to the music player when it closes.
int StopMidiBgm() { return ReturnZero(); }
int CloseMidiBgm() { return ReturnZero(); }
