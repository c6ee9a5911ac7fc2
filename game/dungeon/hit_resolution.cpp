// The hit chance and the resolution of one blow.
#include <algorithm>

#include "engine/random.h"
#include "game/dungeon/battle_rules.h"
#include "game/dungeon/combat.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/effect_anims.h"
#include "game/dungeon/loot_bag.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/sound_cues.h"
#include "game/dungeon/unit_traits.h"
#include "game/state/experience.h"
#include "game/state/teams.h"
#include "game/state/unit_slots.h"

namespace {

constexpr int kMaxBattleExp = 9990;
constexpr int kMaxBattleKills = 65535;

// Animation ids of the effect sheet.
constexpr int kFlameAnim = 121;
constexpr int kLightningAnim = 137;
constexpr int kWizardAnim = 41;
constexpr int kCriticalAnim = 81;

// The height of the map cell under the unit when it is on the map, otherwise the unit's own height
// field.
int StandingHeight(const UnitRecord* u) { return IsInMap(u->x, u->y) ? g_map[u->y * kMapSize + u->x].height : u->height; }

int SideOf(const UnitRecord* u) { return GetUnitSide(GetUnitIndex(u)); }

void AddBattleExp(UnitRecord* u, int amount) {
  u->battleExp = static_cast<u16>(std::clamp(u->battleExp + amount, 0, kMaxBattleExp));
}

void Animate(UnitRecord* u, int id, int frame = 0) {
  u->effectId = static_cast<u8>(id);
  u->effectFrame = static_cast<u8>(frame);
}

bool StageClearingOrCleared() { return (g_dungeonState.viewFlags & (VIEW_STAGE_CLEARING | VIEW_STAGE_CLEARED)) != 0; }

// A roll of 0..99 below the chance, followed by instant death; true when the defender died of it.
bool TryInstantDeath(UnitRecord* defender) { return g_random.Mod(100) < 7 && ApplyInstantDeath(defender) != 0; }

// The damage of a blow before the defender's reductions; false when instant death took the blow.
bool ResolveSpell(UnitRecord* attacker, UnitRecord* defender, int* damage, int* magic) {
  *magic = *damage;
  *damage = 0;
  // The whole roll becomes magic and physical damage 0, so only the magic modifier reduces a
  // spell; solid flame shows the resist animation when nothing is left after it.
  ApplyMagicDamageModifier(defender, magic);
  if (attacker->attackType == ATTACK_SOLID_FLAME)
    Animate(defender, *magic != 0 ? kFlameAnim : kResistAnim);
  else
    ApplyStatus(defender, UNIT_FREEZE, kLightningAnim);
  defender->effectFrame = 0;
  return !(attacker->weapon.effect == 12 && TryInstantDeath(defender));
}

bool ResolveWeaponBlow(UnitRecord* attacker, UnitRecord* defender, int* damage, int* magic) {
  const int effect = attacker->weapon.effect;
  const int power = attacker->weapon.power;
  const int side = SideOf(attacker);
  if (HasSkill(attacker, 19)) {
    *magic += g_random.Range(6, 20);
    Animate(defender, kWizardAnim);
  }
  bool critical = false;
  // Drawn on every blow, before the skill test. With skill 17 and r below 10 the blow is critical:
  // 15 physical damage brings 15 more as magic, and the weapon effects below are skipped.
  const int r = g_random.Mod(100);
  if (r < 10 && HasSkill(attacker, 17)) {
    *magic += *damage;
    critical = true;
    Animate(defender, kCriticalAnim);
  }
  int hellClawsBonus = 0;
  // On a non-critical effect 21 blow, skill 18 adds Range(8, 14) to that effect's area damage;
  // otherwise it splashes Range(8, 20) around the defender, with the cue picked by the number of
  // units hit.
  if (HasSkill(attacker, 18)) {
    if (!critical && effect == 21) {
      hellClawsBonus = g_random.Range(8, 14);
    } else {
      const int splash = g_random.Range(8, 20);
      const int hit = ApplyAreaDamageAround(defender, splash, side, 89);
      if (attacker->unitClass == CLASS_MONSTER || hit > 1)
        CueSplashMulti();
      else if (hit == 1)
        CueSplashSingle();
    }
  }
#if KESTREL_GAME == 1
  // Only effect 19 slays, with a fixed bonus.
  if (effect == 19 && IsHeavyUnit(defender)) {
    CueSlayerHit();
    *damage += *damage / 2 + 20;
    Animate(defender, kCriticalAnim);
  }
#else
  // Slayer bonus against a heavy defender: half the damage plus a random amount, so 20 damage
  // becomes 30 plus Range(10, 24), or plus Range(5, 15) for effect 21.
  const bool slayer = effect == 19 || (effect == 21 && attacker->weapon.kind == 2);
  if (slayer && IsHeavyUnit(defender)) {
    CueSlayerHit();
    *damage += *damage / 2;
    *damage += effect == 21 ? g_random.Range(5, 15) : g_random.Range(10, 24);
    Animate(defender, kCriticalAnim);
  }
#endif
  if (!critical) {
    switch (effect) {
      case 4:
        *magic += power + g_random.Mod(power);
        Animate(defender, kAddDamageAnim, 4);
        break;
      case 12:
        // Instant death ends the blow before the modifiers; ResolveAttack then skips the hp
        // subtraction.
        if (TryInstantDeath(defender)) return false;
        break;
      case 13: ApplyStatus(defender, UNIT_POISON, 33); break;
      case 14: ApplyStatus(defender, UNIT_BLIND, 65); break;
      case 15: HealUnit(attacker, 2); break;
      case 16: ApplyStatus(defender, UNIT_FREEZE, 17); break;
      case 17: PushUnit(defender, attacker->action); break;
      case 20:
        if (g_random.Mod(100) < 30 && ApplyAreaDamageAround(defender, 20, 255, 97) > 0) CueHurricane();
        break;
      case 21: {
        PushUnit(defender, attacker->action);
        const int around = attacker->weapon.kind == 2 ? g_random.Range(40, 70) : g_random.Range(30, 50);
        ApplyAreaDamageAround(defender, around + hellClawsBonus, side, 81);
        break;
      }
      default:
        break;
    }
  }
  // Reductions come last, so every bonus above goes through them.
  ApplyPhysicalDamageModifier(defender, damage);
  ApplyMagicDamageModifier(defender, magic);
  return true;
}

// The defender has just fallen. 1 when it is the hero.
int KnockOut(UnitRecord* attacker, UnitRecord* defender) {
  AddBattleExp(attacker, CalcKillExperience(*attacker, *defender));
  attacker->battleKills = static_cast<u16>(std::min(attacker->battleKills + 1, kMaxBattleKills));
  TryMonsterDrop(attacker, defender);
  defender->state = UNIT_DOWN;
  // Twice as long down after an instant-death animation: 8 instead of 4.
  defender->statusTimer = defender->effectId == kInstantDeathAnim ? 8 : 4;
  CueUnitFalls(defender);
  // The hero's fall returns at once: no revenge, no crest effect and no skill 22 heal.
  if (IsHero(defender)) return 1;
  TriggerRevengeForceUp(defender);
  if (defender->crest == 13) {
    HealTeam(defender->team);
    CueTeamHeal();
  }
  if (defender->crest == 14) {
    // Crest 14 blasts around the fallen unit with its own side passed: Range(160, 190) for a
    // player team unit, 80 otherwise.
    const int amount = InPlayerTeam(defender) ? g_random.Range(160, 190) : 80;
    ApplyAreaDamageAround(defender, amount, SideOf(defender), 81);
    CueDeathBlast();
  }
  if (HasSkill(attacker, 22)) HealUnit(attacker, g_random.Range(10, 20) + 10);
  return 0;
}

}  // namespace

int RollHitChance(const UnitRecord* attacker, const UnitRecord* defender) {
  // Bows count 10 per level of height too (5 * 2) but lose 5 per point of arrowAvoid. Melee
  // example: 2 levels above, speeds 10 against 6 giving 3, totalHit 50: 3 + 20 + 50 = 73.
  const int heights = StandingHeight(attacker) - StandingHeight(defender);
  const int speeds = 3 * (attacker->totalSpeed - defender->totalSpeed) / 4;
  int chance = 0;
  if (attacker->attackType == ATTACK_BOW)
    chance = 5 * (2 * heights - defender->arrowAvoid) + speeds + attacker->totalHit;
  else
    chance = speeds + 10 * heights + attacker->totalHit;
  chance = std::clamp(chance, 3, 100);
  // A non-bow attack on a frozen defender skips the roll and always returns the chance; any other
  // returns it on a hit and 0 on a miss.
  if (attacker->attackType != ATTACK_BOW && defender->state == UNIT_FREEZE) return chance;
  return g_random.Mod(100) < chance ? chance : 0;
}

int ResolveAttack(UnitRecord* attacker, UnitRecord* defender, int percent) {
  // Attack 30 against defence 20 gives spread 40, so percent 100 draws Range(20, 40).
  percent = std::min(percent, 120);
  const int spread = 2 * attacker->totalAttack - defender->totalDefence;
  int damage = g_random.Range(percent * spread / 200, spread);
  int magic = 0;
  const int effect = attacker->weapon.effect;
  const int power = attacker->weapon.power;
  // Effect 5 lifts a roll at or below the weapon power to power + Mod(power); with any other
  // effect a roll below 1, as when defence reaches twice the attack, becomes Range(1, 3).
  if (effect == 5) {
    if (damage <= power) damage = power + g_random.Mod(power);
  } else if (damage < 1) {
    damage = g_random.Range(1, 3);
  }

  const bool spell = attacker->attackType == ATTACK_SOLID_FLAME || attacker->attackType == ATTACK_LIGHTNING_BOMB;
  const bool blow = spell ? ResolveSpell(attacker, defender, &damage, &magic)
                          : ResolveWeaponBlow(attacker, defender, &damage, &magic);
  if (blow) {
    // A blow never heals, whatever the weapon's power.
    int total = std::max(damage + magic, 0);
    // Skill 21 or portraits 5 and 6 cap a blow at 99 and, 80 times in 100, leave a unit above 4 hp
    // at 1 hp: hp 30 against 45 damage takes 29.
    if (HasSkill(defender, 21) || defender->portrait == 5 || defender->portrait == 6) {
      total = std::min(total, 99);
      const int roll = g_random.Mod(100);  // rolled whenever the skill could save the defender
      if (defender->hp > 4 && defender->hp <= total && roll < 80) total = defender->hp - 1;
    }
    defender->hp = static_cast<u8>(std::clamp(defender->hp - total, 0, kMaxHp));
  }

  CueHitLanded(attacker, defender);
  CueGotHit(defender);
  AddBattleExp(attacker, CalcHitExperience(*attacker, *defender));

  // While the stage is clearing or cleared no unit falls; it keeps 1 hp and gets the hit reactions
  // instead.
  if (defender->hp == 0 && StageClearingOrCleared()) defender->hp = 1;
  if (defender->hp == 0) {
    // 1 only for the hero's fall, which also skips the crest 7 check below.
    if (KnockOut(attacker, defender) != 0) return 1;
  } else {
    ApplyHitReactions(defender);
  }
  // Crest 7 deals area damage 10 from the attacker when IsUnitInBox finds it within 1 of the
  // defender's cell; this runs after a fall and after instant death too.
  if (defender->crest == 7 && IsUnitInBox(attacker, defender->x, defender->y, 1))
    ApplyAreaDamage(attacker, 10, 255, 17, 0);
  return 0;
}
