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
int StopMidiBgm();
int CloseMidiBgm();
