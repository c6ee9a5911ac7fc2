/*
 * Turns treasure records into weapons in the loot bag and decides whether a fallen monster drops
 * one. AddWeaponToBag builds the weapon from the record's template and applies the record's
 * bonuses and extra effect. It then writes the weapon at g_lootBag[g_progress.lootCount] and bumps
 * that count. TryMonsterDrop checks the bag limit and rolls the drop against a divisor d. It then
 * fills a FloorTreasure, hands it to AddWeaponToBag and points the dungeon notice at the slot just
 * filled.
 */
#include "game/dungeon/loot_bag.h"

#include <algorithm>
#include <cstring>

#include "engine/random.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/sound_cues.h"
#include "game/state/game_tables.h"
#include "game/state/unit_slots.h"
#include "game/state/unit_stats.h"
#include "game/state/weapons.h"

namespace {

#if KESTREL_GAME != 1
constexpr int kOrbWeaponTemplate = 30;
#endif
constexpr int kFortuneSkill = 23;
constexpr char kRogue[] = "\x83\x8D\x81\x5B\x83\x4F";  // the name start that makes drops likelier

}  // namespace

int AddWeaponToBag(const FloorTreasure& record) {
  if (g_progress.lootCount >= kLootBagSize) return 0;
#if KESTREL_GAME != 1
  // Game I has no orb weapon to find.
  if (record.weaponTemplate == kOrbWeaponTemplate) g_progress.flags |= PF_ORB_WEAPON_FOUND;
#endif
  WeaponRecord weapon;
  CreateWeapon(&weapon, record.weaponTemplate, 0, 1);
  // Clamped before narrowing: attack 250 with a bonus of +10 gives 255, not a wrapped 4.
  weapon.attack = static_cast<u8>(std::clamp(weapon.attack + record.attackBonus, 0, 255));
  weapon.hit = static_cast<u8>(std::clamp(weapon.hit + record.hitBonus, 0, 99));
  // The record's effect is taken only for a weapon whose template has none; the price then rises
  // by (power + 20) * 5, so power 4 adds 120.
  if (record.effect != 0 && weapon.effect == 0) {
    weapon.effect = record.effect;
    weapon.power = record.power;
    weapon.price = static_cast<u16>(weapon.price + (record.power + 20) * 5);
  }
  g_lootBag[g_progress.lootCount] = weapon;
  ++g_progress.lootCount;
  return 1;
}

int TryMonsterDrop(const UnitRecord* attacker, const UnitRecord* defender) {
  const int drop = defender->weapon.dropTemplate;
  if (defender->unitClass != CLASS_MONSTER || drop == 0 || drop >= kWeaponTemplateCount) return 0;
#if KESTREL_GAME == 1
  if (g_progress.lootCount >= 9) return 0;
  int d = drop == 12 ? 8000 : 1000;
  if (HasSkill(attacker, kFortuneSkill)) d -= 400;
  if (std::strncmp(attacker->weapon.name, kRogue, sizeof kRogue - 1) == 0) d -= 100;
  constexpr int kEffectChance = 94;
#else
  const int limit = g_dungeonState.floor >= 20 ? 7 : 5;
  // Drops stop once the bag holds more than the limit: on floor 5 a bag of 6 weapons refuses,
  // while a bag of 5 still takes one.
  if (g_progress.lootCount > limit) return 0;
  int d = HasSkill(attacker, kFortuneSkill) ? 2900 : 3700;
  if (std::strncmp(attacker->weapon.name, kRogue, sizeof kRogue - 1) == 0) d -= 400;
  if (drop == 39 || drop >= 42) d *= 2;
  constexpr int kEffectChance = 98;
#endif
  // A drop needs g_random.Mod(d) below 4, so each cut to d makes drops likelier and the doubling
  // above halves the odds.
  if (g_random.Mod(d) >= 4) return 0;
  FloorTreasure record{};
  record.weaponTemplate = static_cast<u8>(drop);
  record.attackBonus = static_cast<i8>(g_random.Mod(2));
  // The chance of an effect is rolled for every drop; it counts only when the template has none.
  const bool effectRoll = g_random.Mod(100) < kEffectChance;
  if (g_weaponTemplates[drop].effect == 0 && effectRoll) {
    record.effect = static_cast<u8>(PickRandomEffect(g_weaponTemplates[drop].kind));
    record.power = static_cast<i8>(RollEffectPower(record.effect));
  }
  AddWeaponToBag(record);
  DungeonState& s = g_dungeonState;
  // Set after AddWeaponToBag, so lootCount - 1 is the weapon just added.
  s.noticeWeapon = static_cast<u8>(g_progress.lootCount - 1);
  s.noticeTimer = 90;
  s.noticeKind = 0;
  s.noticeUnit = static_cast<u8>(GetUnitIndex(defender));
  CueMonsterDrop();
  return 1;
}
