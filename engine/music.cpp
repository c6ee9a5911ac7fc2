// Music: one track at a time, decoded into slot 50 and looped.
#include "engine/message_pump.h"
#include "engine/options_byte.h"
#include "engine/sound.h"

// 1 only while PlayBgmFile has started slot 50; while it is 0, StopBgm does nothing and answers 0.
u8 g_bgmPlaying = 0;
i32* g_bgmTrackRecord = nullptr;

// Indexed by PlayBgm's track, counting from 0; a track past the end plays the last entry.
const char* const g_bgmTracks[kMusicTracks] = {
    "Data4\\title.ogg", "Data4\\story.ogg",  "Data4\\select.ogg",   "Data4\\select2.ogg",
    "Data4\\gloryve.ogg", "Data4\\dg1.ogg",  "Data4\\dg2.ogg",      "Data4\\dg3.ogg",
    "Data4\\dg4.ogg",   "Data4\\dg5.ogg",    "Data4\\dg6.ogg",      "Data4\\congra.ogg",
    "Data4\\result.ogg", "Data4\\arena.ogg", "Data4\\arena2.ogg",   "Data4\\arena_ex.ogg",
    "Data4\\boss.ogg",  "Data4\\ending.ogg",
};

const char* const g_bgmArchives[2] = {"data4.qz7", "dataS_lh.qz7"};

void InitBgmState() { g_bgmPlaying = 0; }

int StopBgm() {
  if (g_bgmPlaying == 0) return 0;
  StopSound(kMusicSlot);
  g_bgmPlaying = 0;
  return PumpMessages();
}

int PlayBgmFile(const char* name, int loop, int archiveIndex) {
  if (StopBgm() == -1) return -1;
  // With music turned off, the old track is still stopped, but nothing is loaded and the answer is
  // 0.
  if (!(g_options & OPT_MUSIC)) return 0;
  if (archiveIndex < 0 || archiveIndex > 1) return 0;
  // A file that cannot be loaded answers 0, not -1. Here -1 comes only from StopBgm's or the final
  // message pump.
  if (LoadSound(kMusicSlot, name, g_bgmArchives[archiveIndex]) == -1) return 0;
  // PlaySe does nothing while effects are off, so the effects bit is forced on for this one call
  // and then put back as it was. Music therefore plays even with effects turned off.
  const u16 effectsBit = g_soundFlags & kSoundEffectsOn;
  g_soundFlags |= kSoundEffectsOn;
  PlaySe(kMusicSlot, loop);
  g_soundFlags = static_cast<u16>((g_soundFlags & ~kSoundEffectsOn) | effectsBit);
  g_bgmPlaying = 1;
  return PumpMessages();
}

int PlayBgm(int track, int loop, int archiveIndex) {
  if (track < 0) {
    // A negative track records -1 and stops the music; this answers 0 even when StopBgm answered
    // -1.
    if (g_bgmTrackRecord) *g_bgmTrackRecord = -1;
    StopBgm();
    return 0;
  }
  // For example, track 25 becomes 17, "Data4\\ending.ogg".
  const int t = track < kMusicTracks - 1 ? track : kMusicTracks - 1;
  if (g_bgmTrackRecord) *g_bgmTrackRecord = t;
  return PlayBgmFile(g_bgmTracks[t], loop, archiveIndex);
}
