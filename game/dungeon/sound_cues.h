// The battle sound cues: every battle event names a cue with a sound, a priority and a hold time in
// ticks; a cue of lower priority is refused while a stronger one holds. The wrappers decide from the
// units involved whether an event is heard at all (the hero, its team and units near the hero).
#pragma once

#include "engine/types.h"
#include "game/state/records.h"

constexpr int kCueCount = 32;

struct SoundCue {
  u8 sound;     // sound effect slot
  u8 priority;
  u8 hold;      // ticks the cue holds against weaker ones
};

// The sound bytes of cues 18..22 are rewritten before those cues play.
extern SoundCue g_cueTable[kCueCount];
// The sound of an effect animation, by (animation id - 17) / 8 for ids 17..144; 0 = silent.
extern const u8 g_effectSounds[16];

struct SoundCueState {
  u32 priority;  // of the last cue played
  u32 latch;     // 1 once a treasure cue played on this floor
  u32 hold;      // ticks left
};
extern SoundCueState g_cueState;

// Priority, latch and hold := 0 (a floor or a ranking battle is entered).
void ResetSoundCues();
// Once per simulation tick.
void TickSoundCues();
void PlayCue(int cue);

void CueUnitFalls(const UnitRecord* unit);
// The attacker may be null (a trap).
void CueMiss(const UnitRecord* attacker, const UnitRecord* defender);
void CueHitLanded(const UnitRecord* attacker, const UnitRecord* defender);
void CueGotHit(const UnitRecord* defender);
void CueTeamOrder(int order);
// kind 0 a chest, 1 an orb; one treasure cue per floor.
void CueTreasureTaken(int kind);
void CueMonsterDrop();
void CueTrap(int sound);
void CueForceUp();
void CueDeathBlast();
void CueSplashMulti();
void CueTeamHeal();
void CueInstantDeath();
void CueSplashSingle();
void CueSlayerHit();
void CueHurricane();
void CueTreasureBlocked();
