// Sound slots, effects and music.
#pragma once

#include "engine/types.h"

constexpr u16 kSoundDeviceOpen = 0x0001;
constexpr u16 kSoundEffectsOn = 0x0002;

extern u16 g_soundFlags;

void InitBgmState();
int InitSound();
int LoadAllSe();
int PlaySe(int slot, int loop);
void StopSound(int slot);
// 0, or -1 when the program is closing.
int PlayBgm(int track, int loop, int archiveIndex);
int StopBgm();
int StopMidiBgm();
int CloseMidiBgm();
