#include "game/dungeon/sound_cues.h"

#include "engine/sound.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/map_probes.h"
#include "game/state/teams.h"

SoundCue g_cueTable[kCueCount] = {
    {6, 100, 9},   //  0 the hero falls
    {21, 100, 9},  //  1 the hero falls (the other hero)
    {7, 80, 6},    //  2 another unit of the player's team falls
    {22, 80, 6},   //  3 the same, class 2
    {14, 75, 5},   //  4 the hero's blow kills
    {24, 70, 5},   //  5 another blow kills an enemy near the hero
    {18, 60, 4},   //  6 the hero's blow hits
    {4, 65, 5},    //  7 the hero is hit
    {16, 50, 4},   //  8 the hero's blow misses
    {5, 55, 5},    //  9 a blow at the hero misses
    {23, 30, 2},   // 10 another unit hits an enemy near the hero
    {25, 30, 2},   // 11 a unit of the hero's side near the hero is hit
    {19, 78, 4},   // 12 team order 0
    {0, 78, 4},    // 13 team order 1
    {20, 78, 4},   // 14 team order 2
    {28, 81, 8},   // 15 a chest opened
    {29, 81, 8},   // 16 an orb taken
    {12, 81, 6},   // 17 a monster dropped a weapon
    {15, 78, 5},   // 18 a trap sprang (the trap's sound)
    {0, 61, 6},    // 19 the hero's blow hits with an effect (its sound)
    {0, 61, 6},    // 20 the hero is hit with an effect
    {0, 31, 5},    // 21 as 10, with an effect
    {0, 31, 5},    // 22 as 11, with an effect
    {37, 62, 6},   // 23 ForceUP
    {38, 77, 6},   // 24 a dying unit's death blast
    {42, 61, 5},   // 25 a splash on several units, or from a monster
    {41, 77, 4},   // 26 a dying unit heals its team
    {40, 81, 5},   // 27 instant death
    {39, 32, 5},   // 28 a splash on one unit
    {34, 61, 4},   // 29 a slayer's blow on a heavy unit
    {35, 61, 4},   // 30 a hurricane around the defender
    {36, 60, 3},   // 31 the treasure may not be taken
};

const u8 g_effectSounds[16] = {30, 36, 32, 39, 0, 0, 33, 0, 34, 34, 35, 0, 0, 31, 31, 30};

SoundCueState g_cueState;

namespace {

constexpr int kHeroNear = 10;  // cells around the hero within which others' blows are heard

const UnitRecord* Hero() { return &g_units[kHeroUnit]; }

bool StageClearing() { return (g_dungeonState.viewFlags & VIEW_STAGE_CLEARING) != 0; }

bool NearHero(const UnitRecord* unit) {
  const UnitRecord* hero = Hero();
  return IsPointInBox(unit->x, unit->y, hero->x, hero->y, kHeroNear) != 0;
}

// The sound of the effect animation that has just started on the unit; 0 when none. Only ids inside
// the table have one.
u8 EffectSound(const UnitRecord* unit) {
  const int id = unit->effectId;
  if (id < 17 || id > 144 || unit->effectFrame != 0) return 0;
  return g_effectSounds[(id - 17) / 8];
}

void PlayCueWithSound(int cue, u8 sound) {
  g_cueTable[cue].sound = sound;
  PlayCue(cue);
}

}  // namespace

void ResetSoundCues() { g_cueState = SoundCueState{}; }

void TickSoundCues() {
  if (g_cueState.hold > 0) --g_cueState.hold;
}

void PlayCue(int cue) {
  if (cue < 0 || cue >= kCueCount) return;
  const SoundCue& c = g_cueTable[cue];
  if (g_cueState.hold > 0 && g_cueState.priority > c.priority) return;
  if (g_cueState.priority == c.priority && g_cueState.hold == c.hold) return;
  g_cueState.priority = c.priority;
  g_cueState.hold = c.hold;
  PlaySe(c.sound, 0);
}

void CueUnitFalls(const UnitRecord* unit) {
  if (unit == Hero()) {
    PlayCue(unit->personality != 0 ? 1 : 0);
  } else if (unit->team == g_playerTeam) {
    PlayCue(unit->unitClass == CLASS_VALKYRIE ? 3 : 2);
  }
}

void CueMiss(const UnitRecord* attacker, const UnitRecord* defender) {
  if (StageClearing()) return;
  if (attacker == Hero())
    PlayCue(8);
  else if (defender == Hero())
    PlayCue(9);
}

void CueHitLanded(const UnitRecord* attacker, const UnitRecord* defender) {
  const u8 sound = EffectSound(defender);
  if (attacker == Hero()) {
    if (defender->hp == 0)
      PlayCue(4);
    else if (sound != 0)
      PlayCueWithSound(19, sound);
    else
      PlayCue(6);
    return;
  }
  if (IsSameSide(defender, Hero()) || !NearHero(defender)) return;
  if (defender->hp == 0)
    PlayCue(5);
  else if (sound != 0)
    PlayCueWithSound(21, sound);
  else
    PlayCue(10);
}

void CueGotHit(const UnitRecord* defender) {
  const u8 sound = EffectSound(defender);
  if (defender == Hero()) {
    if (sound != 0)
      PlayCueWithSound(20, sound);
    else
      PlayCue(7);
  } else if (IsSameSide(defender, Hero()) && NearHero(defender)) {
    if (sound != 0)
      PlayCueWithSound(22, sound);
    else
      PlayCue(11);
  }
}

void CueTeamOrder(int order) { PlayCue(12 + order); }

void CueTreasureTaken(int kind) {
  if (g_cueState.latch != 0) return;
  g_cueState.latch = 1;
  PlayCue(15 + kind);
}

void CueMonsterDrop() { PlayCue(17); }

void CueTrap(int sound) {
  if (StageClearing()) return;
  PlayCueWithSound(18, static_cast<u8>(sound));
}

void CueForceUp() { PlayCue(23); }
void CueDeathBlast() { PlayCue(24); }
void CueSplashMulti() { PlayCue(25); }
void CueTeamHeal() { PlayCue(26); }
void CueInstantDeath() { PlayCue(27); }
void CueSplashSingle() { PlayCue(28); }
void CueSlayerHit() { PlayCue(29); }
void CueHurricane() { PlayCue(30); }
void CueTreasureBlocked() { PlayCue(31); }
