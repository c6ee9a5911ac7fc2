// Sound slots, effects and music. Every sound is decoded whole into memory and played from its slot
// by one voice of the sound device: slots 0 to 42 hold the 43 sound effects, loaded at start-up;
// slot 50 holds the current music track. Without a device the game is silent.
#pragma once

#include "engine/byte_buffer.h"
#include "engine/types.h"

constexpr int kSoundSlots = 64;
constexpr int kSoundEffects = 43;
constexpr int kMusicSlot = 50;
constexpr int kMusicTracks = 18;

// A slot: the bytes of its WAV file's "fmt " chunk, and its PCM data. Empty without a format.
struct SoundSlot {
  ByteBuffer format;
  ByteBuffer data;
  u32 dataSize = 0;

  // Frees the old format and data and takes the new blocks (from malloc).
  void Assign(u8* formatBlock, u32 formatSize, u8* dataBlock, u32 size);
};

extern SoundSlot g_soundSlots[kSoundSlots];
// A voice of the device holds the slot's sound.
extern bool g_soundBuffers[kSoundSlots];

constexpr u16 kSoundDeviceOpen = 0x0001;
constexpr u16 kSoundEffectsOn = 0x0002;
extern u16 g_soundFlags;

extern u8 g_bgmPlaying;
extern const char* const g_bgmTracks[kMusicTracks];
extern const char* const g_bgmArchives[2];
// Where PlayBgm records the track now playing (-1 none): the progress record's field, which the
// program's spine connects at start-up (the engine does not know the game's records). Null records
// nothing.
extern i32* g_bgmTrackRecord;

// The music player that the window's close hooks talk to; it never opens a device.
struct MciPlayer {
  bool playing = false;
  bool closed = false;
  int PlayOrStop(bool play);
  int Close();
};
extern MciPlayer g_mciPlayer;

void InitBgmState();
// Opens the sound device; its result is ignored by the start-up (no device: silent).
int InitSound();
int InitDirectSound();
void ShutdownSound();

int LoadAllSe();
int LoadSoundEffect(int slot, int effect);
// A WAV or Ogg Vorbis file of an archive into the slot; 0 or -1.
int LoadSound(int slot, const char* name, const char* archiveName);
// Takes the WAV image (a malloc block) in every case; 0 or -1.
int LoadWavIntoSlot(int slot, u8* image, u32 size);
// Decodes an Ogg Vorbis image (which stays the caller's) into a WAV image and loads that; the size
// of the WAV image, or 0 on failure.
u32 LoadOggIntoSlot(int slot, const u8* image, u32 size, int bytesPerSample);

void AssignSoundSlot(int slot, u8* formatBlock, u32 formatSize, u8* dataBlock, u32 size);
void FreeSoundData(int slot);
// (Re)loads the slot's voice from its data: 0, or 255 on failure.
int CreateSlotBuffer(int slot);

// Slot above 50: nothing; else plays it once or looping (effects off: nothing). 0, or -1 when the
// slot has no sound.
int PlaySe(int slot, int loop);
// mode -1 looping, 1 or 2 once.
int PlaySoundSlot(int slot, int mode);
void StopSound(int slot);

// 0, or -1 when the program is closing.
int PlayBgm(int track, int loop, int archiveIndex);
int PlayBgmFile(const char* name, int loop, int archiveIndex);
int StopBgm();
// The game window's close hooks.
int StopMidiBgm();
int CloseMidiBgm();
