// Silent stand-in until the sound device is built: nothing is loaded or played.
#include "engine/sound.h"

u16 g_soundFlags = 0;

void InitBgmState() {}
int InitSound() { return -1; }
int LoadAllSe() { return 0; }
int PlaySe(int, int) { return 0; }
void StopSound(int) {}
int PlayBgm(int, int, int) { return 0; }
int StopBgm() { return 0; }
int StopMidiBgm() { return 0; }
int CloseMidiBgm() { return 0; }
