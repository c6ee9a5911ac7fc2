// A new game: the reset, the hero and the starting weapons.
#include <set>
#include "game/state/dungeon_records.h"
#include "game/state/rival_stats.h"
#include "game/state/armoury.h"
#include "game/state/company_counts.h"
#include "game/state/game_tables.h"
#include "state_fixture.h"

using NewGame = StateTest;

// ResetGameState clears the units, armoury, teams, progress, map, dungeon and cave state and rival
// stats. It leaves recruit offers and shop weapons as they were, which is why StateTest clears
// those two itself. It then records the slot passed in, sets the new-game values checked below and
// gives the play time anchor a nonzero value.
TEST_F(NewGame, ResetGameStateClearsTheCompanyButNotTheShop) {
  g_units[7].name[0] = 'x';
  g_armoury[3].name[0] = 'x';
  g_teams[4].members[2] = 7;
  g_progress.flags = PF_GAME_CLEARED;
  g_progress.lootCount = 3;
  g_recruits[0].name[0] = 'r';
  g_shopWeapons[0].name[0] = 's';
  g_playerTeam = 5;
  g_map[100].occupant = 9;
  g_dungeonState.floor = 12;
  g_caveProgress.expeditions = 4;
  g_rivalStats[42].wins = 8;
  g_playTimeAnchor = 0;

  ResetGameState(2);
  EXPECT_EQ(g_units[7].name[0], 0);
  EXPECT_EQ(g_armoury[3].name[0], 0);
  EXPECT_EQ(g_teams[4].members[2], 0);
  EXPECT_EQ(g_progress.flags, 0u);
  EXPECT_EQ(g_progress.lootCount, 0);
  EXPECT_EQ(g_recruits[0].name[0], 'r');
  EXPECT_EQ(g_shopWeapons[0].name[0], 's');
  EXPECT_EQ(g_playerTeam, 0);
  EXPECT_EQ(g_map[100].occupant, 0);
  EXPECT_EQ(g_dungeonState.floor, 0);
  EXPECT_EQ(g_caveProgress.expeditions, 0);
  EXPECT_EQ(g_rivalStats[42].wins, 0u);
  EXPECT_NE(g_playTimeAnchor, 0u);

  EXPECT_EQ(g_progress.slot, 2);
  EXPECT_EQ(g_progress.gold, 8000);
  EXPECT_EQ(g_progress.turn, 1);
  EXPECT_EQ(g_progress.inUse, 1);
  EXPECT_EQ(g_progress.rankingPlace, 11);
}

// Pins byte offsets inside g_dungeonBlock: cave progress at 0, area progress at 36, treasure rows
// 48 bytes apart from 396, the map at 588, explored maps 16384 bytes apart from 131660 and dungeon
// state at 180812. The loot bag sits 24 bytes into g_progress. Moving or resizing any part shifts
// these offsets.
TEST(DungeonBlock, PartsLieInTheBlockInSaveOrder) {
  const auto* base = reinterpret_cast<const u8*>(&g_dungeonBlock);
  EXPECT_EQ(reinterpret_cast<const u8*>(&g_caveProgress) - base, 0);
  EXPECT_EQ(reinterpret_cast<const u8*>(&g_areaProgress[0]) - base, 36);
  EXPECT_EQ(reinterpret_cast<const u8*>(&g_treasureState[1][0]) - base, 396 + 48);
  EXPECT_EQ(reinterpret_cast<const u8*>(&g_map[0]) - base, 588);
  EXPECT_EQ(reinterpret_cast<const u8*>(&g_exploredMaps[2][0]) - base, 131660 + 2 * 16384);
  EXPECT_EQ(reinterpret_cast<const u8*>(&g_dungeonState) - base, 180812);
  EXPECT_EQ(reinterpret_cast<const u8*>(&g_lootBag[0]) - reinterpret_cast<const u8*>(&g_progress), 24);
}

// One hero index with its expected base attack, defence, speed and arrow avoidance.
struct HeroRow {
  int hero;
  int attack, defence, speed, avoid;
};

// Each hero is built on a fresh reset in unit 1 and slot 0 of team 0, holding weapon template 5.
// Force is total attack plus defence plus speed, so 20 + 30 + 13 + 10 and 15 + 30 + 14 + 14 both
// come to 73.
TEST_F(NewGame, CreateHero) {
  for (const HeroRow& r : {HeroRow{0, 20, 13, 10, 2}, HeroRow{1, 15, 14, 14, 3}}) {
    SCOPED_TRACE(r.hero);
    ResetGameState(0);
    const std::string name = Cp932(r.hero == 0 ? "ファイン" : "エルリア");
    CreateHero(name, r.hero);
    const UnitRecord& hero = g_units[1];
    EXPECT_EQ(FieldText(hero.name), name);
    EXPECT_EQ(hero.unitClass, CLASS_KNIGHT);
    EXPECT_EQ(hero.personality, r.hero);
    EXPECT_EQ(hero.portrait, r.hero);
    EXPECT_EQ(hero.spriteSet, r.hero + 1);
    EXPECT_EQ(hero.uniqueId, 0u);
    EXPECT_EQ(hero.hp, 200);
    EXPECT_EQ(hero.baseAttack, r.attack);
    EXPECT_EQ(hero.baseDefence, r.defence);
    EXPECT_EQ(hero.baseSpeed, r.speed);
    EXPECT_EQ(hero.arrowAvoid, r.avoid);
    EXPECT_EQ(hero.attackType, ATTACK_MELEE);
    EXPECT_EQ(hero.skill1, 21);
    EXPECT_EQ(hero.skill2, -25);
    EXPECT_EQ(hero.level, 0);
    EXPECT_EQ(hero.exp, 99);
    EXPECT_EQ(hero.price, 0);
    // The long sword, unrandomised, showing enemy positions.
    EXPECT_EQ(FieldText(hero.weapon.name), FieldText(g_weaponTemplates[5].name));
    EXPECT_EQ(hero.weapon.attack, 30);
    EXPECT_EQ(hero.weapon.hit, 65);
    EXPECT_EQ(hero.weapon.effect, 9);
    EXPECT_EQ(hero.weapon.power, 0);
    EXPECT_EQ(hero.weapon.price, 500);
    EXPECT_EQ(hero.totalAttack, r.attack + 30);
    EXPECT_EQ(hero.totalHit, 65);
    EXPECT_EQ(hero.totalDefence, r.defence);
    EXPECT_EQ(hero.totalSpeed, r.speed);
    EXPECT_EQ(hero.force, 73);
    EXPECT_EQ(hero.team, 0);
    EXPECT_EQ(g_teams[0].members[0], 1);

    // The four weapons placed in the armoury, with template, effect and price. Their unique ids
    // must differ from each other and from the hero's weapon.
    struct Weapon {
      int t, effect, price;
    } weapons[] = {{14, 16, 3250}, {16, 10, 900}, {40, 13, 2550}, {26, 15, 7000}};
    ASSERT_EQ(CountArmoury(), 4);
    std::set<u32> ids = {hero.weapon.uniqueId};
    for (int i = 0; i < 4; ++i) {
      const WeaponRecord& w = g_armoury[i];
      EXPECT_EQ(FieldText(w.name), FieldText(g_weaponTemplates[weapons[i].t].name)) << i;
      EXPECT_EQ(w.attack, g_weaponTemplates[weapons[i].t].attack) << i;
      EXPECT_EQ(w.effect, weapons[i].effect) << i;
      EXPECT_EQ(w.power, 0) << i;
      EXPECT_EQ(w.price, weapons[i].price) << i;
      EXPECT_TRUE(ids.insert(w.uniqueId).second) << i;
    }
  }
  CreateHero(Cp932("ファイン"), 2);  // no such hero: nothing
  // Personality 1 is left over from the second hero, which shows that index 2 changed nothing.
  EXPECT_EQ(g_units[1].personality, 1);
}

// ClearMercenaryStatus sets units 2 and 3 back to good but refills hp only for unit 3, which is
// outside a team. RecoverAllMercenaries then refills unit 2's hp. Unit 38 is left alone by both.
TEST_F(NewGame, HpAndStateResets) {
  UnitRecord& inTeam = MakeUnit(2, 1, 1, 1);
  inTeam.team = 0;
  UnitRecord& idle = MakeUnit(3, 1, 1, 1);
  UnitRecord& spawned = MakeUnit(38, 1, 1, 1);
  for (UnitRecord* u : {&inTeam, &idle, &spawned}) {
    u->hp = 10;
    u->state = UNIT_POISON;
  }
  ClearMercenaryStatus();
  EXPECT_EQ(inTeam.state, UNIT_GOOD);
  EXPECT_EQ(inTeam.hp, 10);
  EXPECT_EQ(idle.state, UNIT_GOOD);
  EXPECT_EQ(idle.hp, 200);
  EXPECT_EQ(spawned.state, UNIT_POISON);
  RecoverAllMercenaries();
  EXPECT_EQ(inTeam.hp, 200);
  EXPECT_EQ(spawned.hp, 10);
}
