/*
 * Checks a loaded game in one pass and returns 1 at the first failure, 0 otherwise. Global limits
 * and the stored weapon lists are checked first, then the player units, where some out-of-range
 * values are set to 0 rather than failing, and last the spawned units, where the same values fail.
 * Any repairs made before a later check fails stay in the records.
 */
#include "game/state/validate_state.h"

#include <cstdlib>

#include "game/state/field_text.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"
#include "game/state/unit_slots.h"

namespace {

// Uses the absolute value so that a negative (dormant) id also counts: with kSkillCount at 28, -5
// passes and -28 fails.
bool SkillInTable(int skill) { return std::abs(skill) < kSkillCount; }
// A dormant skill is kept as it stands, so it must name a skill once it awakes.
bool DormantSkillInTable(int skill) { return skill >= 0 || SkillInTable(skill); }

bool WeaponFieldsSound(const WeaponRecord& weapon) {
  // An unnamed weapon passes without any field being checked.
  if (!IsNamed(weapon)) return true;
  return FieldIsTerminated(weapon.name) && FieldIsTerminated(weapon.stamp) && weapon.kind < kWeaponKindCount;
}

bool StoredWeaponSound(const WeaponRecord& weapon) {
  // Stored weapons also need an effect in range. An equipped weapon's effect is repaired in
  // ValidateLoadedState instead.
  return WeaponFieldsSound(weapon) && (!IsNamed(weapon) || weapon.effect < kMagicEffectCount);
}

// The hero allows 0..1. Monsters check only the low 7 bits (0..10), so the top bit may be set.
// Every other class allows 0..3.
bool PersonalityInTable(const UnitRecord& unit, int index) {
  if (index == kHeroUnit) return unit.personality <= 1;
  if (unit.unitClass == CLASS_MONSTER) return (unit.personality & 0x7F) <= 10;
  return unit.personality <= 3;
}

// What every named unit must satisfy to be used as an index anywhere.
bool UnitIndexesSound(const UnitRecord& unit, int index) {
  if (!FieldIsTerminated(unit.name) || !FieldIsTerminated(unit.stamp)) return false;
  if (unit.unitClass > CLASS_MONSTER || !PersonalityInTable(unit, index)) return false;
  if (unit.state > UNIT_ESCAPED) return false;
  if (unit.team < -1 || unit.team >= kTeamCount) return false;
  // Bits 1..5 of slotBits hold the place within the team. This is checked only for a unit that is
  // on a team.
  if (unit.team != -1 && ((unit.slotBits >> 1) & 0x1F) >= kTeamMembers) return false;
  if (unit.formX < -3 || unit.formX > 3 || unit.formY < -3 || unit.formY > 3) return false;
  if (!DormantSkillInTable(unit.skill1) || !DormantSkillInTable(unit.skill2)) return false;
  return WeaponFieldsSound(unit.weapon);
}

bool GlobalsSound() {
  if (g_playerTeam < 0 || g_playerTeam >= kTeamCount) return false;
  if (g_progress.lootCount > kLootBagSize || g_progress.rankingPlace > 11) return false;
  if (!FieldIsTerminated(g_stamp)) return false;
  for (const TeamRecord& team : g_teams) {
    for (const u16 member : team.members) {
      if (member >= kUnitCount) return false;
    }
  }
  for (const WeaponRecord& weapon : g_armoury) {
    if (!StoredWeaponSound(weapon)) return false;
  }
  for (const WeaponRecord& weapon : g_shopWeapons) {
    if (!StoredWeaponSound(weapon)) return false;
  }
  for (const WeaponRecord& weapon : g_progress.lootBag) {
    if (!StoredWeaponSound(weapon)) return false;
  }
  for (const RecruitRecord& offer : g_recruits) {
    // The offers end at the first empty name, and no entry after it is checked.
    if (offer.name[0] == 0) break;
    // Offers are limited to classes up to CLASS_SHOOTER, a narrower range than units allow.
    if (!FieldIsTerminated(offer.name) || offer.unitClass > CLASS_SHOOTER || offer.personality > 3) return false;
    if (!SkillInTable(offer.skill1) || !SkillInTable(offer.skill2)) return false;
    if (offer.weaponTemplate >= kWeaponTemplateCount) return false;
  }
  return true;
}

}  // namespace

int ValidateLoadedState() {
  if (g_progress.gold > kMaxGold || g_progress.gold < 0 || g_progress.turn > kMaxTurn) return 1;
  if (!GlobalsSound()) return 1;

  for (int i = kHeroUnit; i <= kLastPlayerUnit; ++i) {
    UnitRecord& unit = g_units[i];
    if (!IsNamed(unit)) continue;
    if (unit.hp > kMaxHp || unit.force > kMaxForce) return 1;
    if (!UnitIndexesSound(unit, i)) return 1;
    // Player units are not rejected for these four values; each one out of range becomes 0 in
    // place.
    if (unit.crest >= kCrestCount) unit.crest = 0;
    if (unit.weapon.effect >= kMagicEffectCount) unit.weapon.effect = 0;
    if (unit.skill1 >= kSkillCount) unit.skill1 = 0;
    if (unit.skill2 >= kSkillCount) unit.skill2 = 0;
  }

  // Spawned units get no repairs: every value that player units have repaired fails here.
  for (int i = kFirstSpawnedUnit; i < kUnitCount; ++i) {
    const UnitRecord& unit = g_units[i];
    if (!IsNamed(unit)) continue;
    if (!UnitIndexesSound(unit, i) || !SkillInTable(unit.skill1) || !SkillInTable(unit.skill2)) return 1;
    if (unit.crest >= kCrestCount || unit.weapon.effect >= kMagicEffectCount) return 1;
  }
  return 0;
}
