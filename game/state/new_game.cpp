/*
 * Starts a company. ResetGameState clears the records and sets the opening gold, turn and ranking
 * place. CreateNewGameHero then builds unit 1 from its hero template and fills the first armoury
 * places with the starting weapons. The two recover functions reset the HP and state of the
 * player's named units.
 */
#include "game/state/new_game.h"

#include <cstring>

#include "engine/now_ms.h"
#include "engine/strings.h"
#include "game/state/dungeon_records.h"
#include "game/state/rival_stats.h"
#include "game/state/armoury.h"
#include "game/state/game_tables.h"
#include "game/state/recruits.h"
#include "game/state/records.h"
#include "game/state/teams.h"
#include "game/state/unit_slots.h"
#include "game/state/weapons.h"

#if KESTREL_GAME == 1
constexpr i32 kNewGameGold = 3000;
#else
constexpr i32 kNewGameGold = 8000;
#endif

void ResetGameState(int slot) {
  g_playerTeam = 0;
  // The play-time anchor restarts at the current clock, so time before this reset is not counted.
  g_playTimeAnchor = GetNowMs();
  // Every record is zeroed first; the g_progress fields set below are its only non-zero ones in a
  // new game.
  std::memset(&g_progress, 0, sizeof g_progress);
  std::memset(g_units, 0, sizeof g_units);
  std::memset(g_teams, 0, sizeof g_teams);
  std::memset(g_armoury, 0, sizeof g_armoury);
  ResetDungeonProgress();
  ClearRivalStats();
  g_progress.slot = static_cast<u8>(slot);
  g_progress.gold = kNewGameGold;
  g_progress.turn = 1;
  g_progress.inUse = 1;
  g_progress.rankingPlace = 11;
}

namespace {

constexpr int kHeroWeaponEffect = 9;  // "Enemy position"

// The armoury of a new game: template and the magic effect given on top (0 none), place by place.
struct StartingWeapon {
  int weaponTemplate;
  int effect;
};
#if KESTREL_GAME == 1
constexpr StartingWeapon kStartingWeapons[] = {{2, 8}, {40, 0}, {15, 17}};
#else
constexpr StartingWeapon kStartingWeapons[] = {{14, 0}, {16, 10}, {40, 0}, {26, 0}};  // 10 "Enemy force"
#endif

}  // namespace

void CreateHero(std::string_view name, int hero) {
  if (hero != 0 && hero != 1) return;
  const RecruitTemplate& t = g_recruitTemplates[hero];
  RecruitRecord record;
  // Zeroing the record leaves the name's tail and the reserved bytes zero.
  std::memset(&record, 0, sizeof record);
  CopyBounded(record.name, sizeof record.name, name);
  record.unitClass = CLASS_KNIGHT;
  record.personality = static_cast<u8>(hero);
  record.attack = t.attack;
  record.defence = t.defence;
  record.speed = t.speed;
  record.weaponTemplate = t.weaponTemplate;
  record.arrowAvoid = t.arrowAvoid;
  record.attackType = t.attackType;
  record.skill1 = t.skill1;
  record.skill2 = t.skill2;
  record.price = 0;
  CreateUnitFromRecruit(kHeroUnit, record);

  UnitRecord& unit = g_units[kHeroUnit];
  // Set after CreateUnitFromRecruit, so it overrides whatever effect the new unit's weapon got
  // there.
  unit.weapon.effect = kHeroWeaponEffect;
  unit.level = 0;
  unit.exp = 99;
  AddToTeam(g_playerTeam, kHeroUnit);

  int place = 0;
  for (const StartingWeapon& start : kStartingWeapons) {
    WeaponRecord weapon;
    CreateWeapon(&weapon, start.weaponTemplate, 0, 0);
    // A non-zero listed effect is written over the weapon's effect; 0 leaves what CreateWeapon
    // gave it.
    if (start.effect != 0) weapon.effect = static_cast<u8>(start.effect);
    PutInArmoury(place++, weapon);
  }
}

void CreateNewGameHero(std::string_view name, int hero) {
#if KESTREL_GAME == 1
  CreateHero(name, hero);
#else
  // The flag is set even when the hero was already made, so a second call changes nothing.
  if ((g_progress.flags & PF_HERO_CREATED) == 0) CreateHero(name, hero);
  g_progress.flags |= PF_HERO_CREATED;
#endif
}

void RecoverAllMercenaries() {
  for (int i = kHeroUnit; i <= kLastPlayerUnit; ++i) {
    UnitRecord& unit = g_units[i];
    if (!IsNamed(unit)) continue;
    unit.hp = kMaxHp;
    unit.state = UNIT_GOOD;
  }
}

void ClearMercenaryStatus() {
  for (int i = kHeroUnit; i <= kLastPlayerUnit; ++i) {
    UnitRecord& unit = g_units[i];
    if (!IsNamed(unit)) continue;
    unit.state = UNIT_GOOD;
    if (unit.team == -1) unit.hp = kMaxHp;
  }
}
