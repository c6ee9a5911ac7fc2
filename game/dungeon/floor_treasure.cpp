#include "game/dungeon/floor_treasure.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/random.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/loot_bag.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/sound_cues.h"
#include "game/state/game_tables.h"
#include "game/state/weapons.h"

namespace {

#if KESTREL_GAME != 1
// One roll: a draw of 0..99.
int Roll() { return g_random.Mod(100); }

bool GameCleared() { return (g_progress.flags & PF_GAME_CLEARED) != 0; }

// "By p": a roll below p gives an orb, any other a chest.
u8 KindBy(int p) { return Roll() < p ? kTreasureOrb : kTreasureChest; }

// A roll below q gives a hit bonus of 0..(1..5).
void RollHitBonus(FloorTreasure& t, int q) {
  if (Roll() >= q) return;
  const int top = g_random.Range(1, 5);
  t.hitBonus = static_cast<i8>(g_random.Range(0, top));
}

int EffectFor(int weaponTemplate) { return PickRandomEffect(g_weaponTemplates[weaponTemplate].kind); }

// The kind, weapon, hit bonus and effect of the treasure of a treasure floor; false for a floor
// without one.
bool RollTreasure(int floor, FloorTreasure& t) {
  int w = 0;
  switch (floor) {
    case 4:
      t.kind = KindBy(60);
      w = 40;
      if (Roll() < 70)
        w = Roll() < 60 ? 20 : 10;
      else if (Roll() < 40)
        w = 48;
      t.weaponTemplate = static_cast<u8>(w);
      RollHitBonus(t, 35);
      if (w == 20) {
        const int roll = Roll();  // rolled even when the cleared game decides
        if (roll < 70 || GameCleared()) t.effect = static_cast<u8>(EffectFor(w));
        if (Roll() < 2) t.effect = kOrbBreakingEffect;
      }
      return true;
    case 9:
      t.kind = KindBy(60);
      w = 41;
      if (Roll() < 60)
        w = Roll() < 60 ? 34 : 28;
      else if (Roll() < 10)
        w = 47;
      t.weaponTemplate = static_cast<u8>(w);
      RollHitBonus(t, 45);
      if (w != 47) {
        const int roll = Roll();
        if (roll < 80 || GameCleared()) t.effect = static_cast<u8>(EffectFor(w));
      }
      return true;
    case 14:
      if ((g_progress.flags & PF_ORB_WEAPON_FOUND) == 0) {
        t.kind = kTreasureOrb;
        t.weaponTemplate = 30;
        return true;
      }
      t.kind = KindBy(60);
      w = 37;
      if (Roll() < 60) {
        if (Roll() < 60) {
          w = 20;
          if (Roll() < 5) w = 21;
        } else {
          w = 28;
        }
      }
      t.weaponTemplate = static_cast<u8>(w);
      RollHitBonus(t, 50);
      if (w != 21) t.effect = static_cast<u8>(EffectFor(w));
      return true;
    case 19:
      t.kind = KindBy(50);
      w = 39;
      if (Roll() < 50) {
        w = 41;
        if (Roll() < 2) w = 11;
      }
      t.weaponTemplate = static_cast<u8>(w);
      RollHitBonus(t, 35);
      if (w != 11) t.effect = static_cast<u8>(EffectFor(w));
      return true;
    case 23:
      t.kind = kTreasureChest;
      w = 13;
      if (Roll() < 50) {
        w = 42;
        if (Roll() < 8) w = 50;
      } else if (Roll() < 10) {
        w = 51;
      }
      t.weaponTemplate = static_cast<u8>(w);
      RollHitBonus(t, 45);
      if (w == 42) {
        t.effect = static_cast<u8>(PickRandomEffect(5));
        if (Roll() < 50)
          t.effect = 12;
        else if (Roll() < 50)
          t.effect = 14;
      }
      return true;
    default:
      return false;
  }
}
#endif

TreasureState* CurrentTreasureState() {
  const DungeonState& s = g_dungeonState;
  if (s.dungeon >= kDungeonCount || s.floor >= kFloorRows) return nullptr;
  return &g_treasureState[s.dungeon][s.floor];
}

// The notice of a weapon just put into the bag.
void RaiseNotice(int kind, int unitIndex) {
  DungeonState& s = g_dungeonState;
  s.noticeWeapon = static_cast<u8>(g_progress.lootCount - 1);
  s.noticeTimer = 90;
  s.noticeKind = static_cast<u8>(kind);
  s.noticeUnit = static_cast<u8>(unitIndex);
}

}  // namespace

#if KESTREL_GAME == 1
// Game I's treasures are fixed and found once per game: the state is kept from the new game on, and
// a taken treasure is placed again with its taken counter, so the floor shows it as taken. With the
// bag full it is not placed, and waits for a later visit.
void PlaceFloorTreasure(TreasureState* state, int x, int y) {
  if (state->kind == 0 || g_progress.lootCount >= kLootBagSize) return;
  if (IsInMap(x, y)) g_map[y * kMapSize + x].treasure = state->kind;
}
#else
void PlaceFloorTreasure(TreasureState* state, int x, int y) {
  *state = TreasureState{0, 0};
  if (g_progress.lootCount >= kLootBagSize) return;
  const DungeonState& s = g_dungeonState;
  FloorTreasure& t = g_floorTreasures[s.dungeon][s.floor];
  t.attackBonus = 0;
  t.hitBonus = 0;
  t.effect = 0;
  t.power = 0;
  if (!RollTreasure(s.floor, t)) return;
  state->kind = t.kind;
  const int a = std::max(4, g_weaponTemplates[t.weaponTemplate].attack / 6);
  const int top = g_random.Range(a - 1, a + 2);
  t.attackBonus = static_cast<i8>(g_random.Mod(top));
  t.power = static_cast<i8>(RollEffectPower(t.effect));
  if (IsInMap(x, y)) g_map[y * kMapSize + x].treasure = state->kind;
}
#endif

int TakeTreasure(UnitRecord* unit) {
  TreasureState* state = CurrentTreasureState();
  if (state == nullptr || unit->team != g_playerTeam || state->kind == 0 || state->counter != 0) return 0;
  const DungeonState& s = g_dungeonState;
  const int facing = unit->action & 7;
  if (state->kind == kTreasureOrb && unit->weapon.effect != kOrbBreakingEffect) {
    unit->action = static_cast<u8>(ACTION_ATTACK + facing);
    unit->frame = 3;
    CueTreasureBlocked();
    return 0;
  }
  const bool orb = state->kind == kTreasureOrb;
  // With the bag full the treasure counts as taken but adds nothing, so there is no weapon to show.
  if (AddWeaponToBag(g_floorTreasures[s.dungeon][s.floor]) != 0) RaiseNotice(orb ? 2 : 1, 0);
  state->counter = 1;
  if (orb) {
    unit->action = static_cast<u8>(ACTION_ATTACK + facing);
    unit->frame = 1;
    CueTreasureTaken(1);
  } else {
    CueTreasureTaken(0);
  }
  ResetInput();
  return 1;
}

void TickTreasureTaken() {
  TreasureState* state = CurrentTreasureState();
  if (state != nullptr && state->counter >= 1 && state->counter <= 6) ++state->counter;
}

int IsFloorTreasureGone(int dungeon, int floor) {
  const TreasureState& t = g_treasureState[dungeon][floor];
  return t.kind == 0 || t.counter != 0 ? 1 : 0;
}
