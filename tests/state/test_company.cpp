// Teams, counts and FORCE sums, sides, and battle experience.
#include "game/state/company_counts.h"
#include "game/state/experience.h"
#include "game/state/teams.h"
#include "state_fixture.h"

using Teams = StateTest;

// Units 2 to 30 are named so each call has a unit to place. Team 3 is made the player's team and
// takes only 12 members, while team 0, not the player's, takes all 16 places before it refuses the
// next unit.
TEST_F(Teams, AddToTeamLimits) {
  for (int i = 2; i <= 30; ++i) MakeUnit(i, 1, 1, 1);
  g_playerTeam = 3;
  // Units 2 to 13 go into team 3 in order, each taking the lowest empty slot, so unit 2 + i ends
  // up in slot i.
  for (int i = 0; i < 12; ++i) ASSERT_EQ(AddToTeam(3, 2 + i), 0) << i;
  EXPECT_EQ(AddToTeam(3, 14), -1);  // the player's team holds 12 though the record has 16 places
  EXPECT_EQ(CountTeamMembers(3), 12);
  for (int i = 0; i < 16; ++i) ASSERT_EQ(AddToTeam(0, 14 + i), 0) << i;
  EXPECT_EQ(AddToTeam(0, 30), -1);
  // Team numbers 16 and -1 lie outside the team records and are refused with -1.
  EXPECT_EQ(AddToTeam(16, 30), -1);
  EXPECT_EQ(AddToTeam(-1, 30), -1);

  // Unit 9 was added with i = 7, so its slot is 7 and slotBits holds that slot shifted left one
  // bit, 14. Unit 29 was team 0's sixteenth member, so its slot is 15.
  EXPECT_EQ(g_units[9].team, 3);
  EXPECT_EQ(GetTeamSlot(9), 7);
  EXPECT_EQ(g_units[9].slotBits, 7 << 1);
  EXPECT_EQ(GetTeamSlot(29), 15);

  // The lowest empty slot is taken again; reserved bits of the slot byte stay.
  RemoveFromTeam(4);
  // Unit 4 held slot 2 of team 3. Removal sets its team and its slot to -1 and zeroes that member
  // word, so the next AddToTeam fills slot 2 again.
  EXPECT_EQ(g_units[4].team, -1);
  EXPECT_EQ(GetTeamSlot(4), -1);
  EXPECT_EQ(g_teams[3].members[2], 0);
  // Bits 0 and 7 are set beforehand. Writing slot 2 into the field then gives 0x81 | 0x04 = 0x85.
  g_units[30].slotBits = 0x81;
  ASSERT_EQ(AddToTeam(3, 30), 0);
  EXPECT_EQ(g_teams[3].members[2], 30);
  EXPECT_EQ(g_units[30].slotBits, 0x81 | (2 << 1));
}

// Unit 2 holds slot 0 and unit 3 holds slot 1 of team 1. Unit 2's slot bits are then pointed at
// slot 1, whose word holds unit 3, so removal leaves that word alone. It does not look for unit 2
// elsewhere either: members[0] still names unit 2 although the unit's team is already -1.
TEST_F(Teams, RemoveFromTeamClearsOnlyItsOwnWord) {
  MakeUnit(2, 1, 1, 1);
  MakeUnit(3, 1, 1, 1);
  ASSERT_EQ(AddToTeam(1, 2), 0);
  ASSERT_EQ(AddToTeam(1, 3), 0);
  g_units[2].slotBits = 1 << 1;  // its slot bits name the other unit's word
  RemoveFromTeam(2);
  EXPECT_EQ(g_teams[1].members[0], 2);
  EXPECT_EQ(g_teams[1].members[1], 3);
  EXPECT_EQ(g_units[2].team, -1);
  RemoveFromTeam(2);  // in no team: left alone
  EXPECT_EQ(g_units[2].team, -1);
}

// Team 0 gets units 2, 3 and 4 in slots 0 to 2, and teams 5 and 6 get one unit each.
// ClearOtherTeams(0) empties teams 5 and 6 and sets their units' team to -1, leaving team 0 whole.
TEST_F(Teams, ClearOtherTeamsAndSlots) {
  for (int i = 2; i <= 9; ++i) MakeUnit(i, 1, 1, 1);
  AddToTeam(0, 2);
  AddToTeam(0, 3);
  AddToTeam(0, 4);
  AddToTeam(5, 5);
  AddToTeam(6, 6);
  g_units[3].formX = 2;
  g_units[3].formY = -1;
  ClearOtherTeams(0);
  EXPECT_EQ(CountTeamMembers(0), 3);
  EXPECT_EQ(CountTeamMembers(5), 0);
  EXPECT_EQ(g_units[6].team, -1);

  ClearTeamSlots(0, 2, 1);  // first > last: nothing
  EXPECT_EQ(CountTeamMembers(0), 3);
  // A last slot of 40 lies past the 16 places but is still accepted. Slots 1 and 2 are cleared, so
  // units 3 and 4 leave and only unit 2 in slot 0 remains. Unit 3's formation position, set to (2,
  // -1) above, goes back to (0, 0).
  ClearTeamSlots(0, 1, 40);
  EXPECT_EQ(CountTeamMembers(0), 1);
  EXPECT_EQ(g_units[3].team, -1);
  EXPECT_EQ(g_units[3].formX, 0);
  EXPECT_EQ(g_units[3].formY, 0);
  EXPECT_EQ(g_units[2].team, 0);
}

// Team 0 keeps the side the reset gave it and team 3 is set to side 0. Because units 2 and 8 count
// as the same side, the reset side must be 0. Teams 1 and 2 are on side 2. Unit 7 is written
// straight into team 2's second word, so its own team stays -1.
TEST_F(Teams, SidesAndOpponents) {
  for (int i = 2; i <= 8; ++i) MakeUnit(i, 1, 1, 1);
  AddToTeam(0, 2);
  AddToTeam(0, 3);
  g_teams[1].side = 2;
  AddToTeam(1, 4);
  AddToTeam(1, 5);
  AddToTeam(1, 6);
  g_units[6].state = UNIT_ESCAPED;
  g_teams[2].side = 2;
  g_teams[2].members[1] = 7;  // no leader: not counted
  g_teams[3].side = 0;
  AddToTeam(3, 8);

  // Team 0's opponents are units 4 and 5 of team 1: unit 6 has escaped, and team 2 is skipped
  // because it has no leader. Team 1's opponents are units 2, 3 and 8 on side 0, which gives 3.
  EXPECT_EQ(CountOpposingUnits(0), 2);
  EXPECT_EQ(CountOpposingUnits(1), 3);
  EXPECT_EQ(IsSameSide(&g_units[2], &g_units[8]), 1);
  EXPECT_EQ(IsSameSide(&g_units[2], &g_units[4]), 0);
  EXPECT_EQ(IsSameSide(&g_units[2], nullptr), 0);
  EXPECT_EQ(GetUnitSide(4), 2);
  EXPECT_EQ(GetUnitSide(7), -1);  // in no team
  // Unit 7 has no team and so no side, and it does not count as on its own side. A unit whose name
  // is emptied, as unit 8 is next, also stops matching.
  EXPECT_EQ(IsSameSide(&g_units[7], &g_units[7]), 0);
  g_units[8].name[0] = 0;
  EXPECT_EQ(IsSameSide(&g_units[2], &g_units[8]), 0);
}

using Counts = StateTest;

// FindIdleMercenary passes over unit 2 (no hp) and unit 3 (in a team) and returns 4. Once unit 4
// joins a team and unit 37 loses its hp it returns 0. So neither unit 1 nor unit 38 is in its
// search, although both are named, alive and teamless.
TEST_F(Counts, MercenariesAndForce) {
  MakeUnit(1, 1, 1, 1);
  MakeUnit(2, 1, 1, 1).hp = 0;
  MakeUnit(3, 1, 1, 1).team = 0;
  MakeUnit(4, 1, 1, 1);
  MakeUnit(37, 1, 1, 1);
  MakeUnit(38, 1, 1, 1);
  EXPECT_EQ(CountHiredMercenaries(), 4);
  EXPECT_EQ(CountActiveMercenaries(), 3);
  EXPECT_EQ(FindIdleMercenary(), 4);
  g_units[4].team = 2;
  g_units[37].hp = 0;
  EXPECT_EQ(FindIdleMercenary(), 0);

  // MakeUnit zeroes the same record in place, so the reference taken before the call stays valid.
  UnitRecord& unit = g_units[5];
  MakeUnit(5, 1, 1, 1);
  unit.totalAttack = 3000;
  unit.totalDefence = 3000;
  unit.totalSpeed = 3000;
  // Force is the sum of the three totals, 3000 * 3 = 9000. With speed at 4000 the sum of 10000 is
  // capped to 9999.
  EXPECT_EQ(RecomputeForce(5), 9000);
  unit.totalSpeed = 4000;
  EXPECT_EQ(RecomputeForce(5), 9999);
  unit.totalAttack = 60000;  // the sum wraps in 16 bits before the cap
  unit.totalDefence = 5000;
  unit.totalSpeed = 1000;
  // 60000 + 5000 + 1000 = 66000, and 66000 - 65536 = 464, which is under the cap. The result is
  // also stored in the unit's force.
  EXPECT_EQ(RecomputeForce(5), 464);
  EXPECT_EQ(unit.force, 464);
}

// Units 1 to 4 get attack 10 to 40, defence and speed 5, and a weapon with attack 10 and hit 50.
// Unit 40 has 100 in each stat and no weapon. The weapon's attack is added into the total, so unit
// 1 has force 10 + 10 + 5 + 5 = 30 and unit 40 has 300.
TEST_F(Counts, SumsOverUnitsAndTeams) {
  for (int i = 1; i <= 4; ++i) {
    UnitRecord& u = MakeUnit(i, static_cast<u16>(10 * i), 5, 5);
    u.weapon.name[0] = 'w';
    u.weapon.attack = 10;
    u.weapon.hit = 50;
  }
  MakeUnit(40, 100, 100, 100);
  RecomputeStatsAndForces();
  EXPECT_EQ(g_units[1].force, 30);
  EXPECT_EQ(g_units[40].force, 300);
  // The player's total counts only units 1 to 4, giving 180, and leaves unit 40 out. The same sum
  // is stored in g_progress.totalForce.
  EXPECT_EQ(SumPlayerForce(), 30u + 40 + 50 + 60);
  EXPECT_EQ(g_progress.totalForce, 180u);

  AddToTeam(2, 1);
  AddToTeam(2, 2);
  AddToTeam(2, 3);
  g_units[3].state = UNIT_ESCAPED;
  // Team 2 holds units 1 to 3, but unit 3 has escaped, so only units 1 and 2 are summed: attack 20
  // + 30, defence 5 + 5, speed 5 + 5 and hit 50 + 50. The return value is attack + defence +
  // speed, 70, which equals their forces 30 + 40.
  u32 a = 0, d = 0, s = 0, h = 0;
  EXPECT_EQ(SumTeamStats(2, &a, &d, &s, &h), 70u);
  EXPECT_EQ(a, 50u);
  EXPECT_EQ(d, 10u);
  EXPECT_EQ(s, 10u);
  EXPECT_EQ(h, 100u);
  EXPECT_EQ(SumTeamForce(2), 70u);
  EXPECT_EQ(ReturnOne(), 1);
}

using Experience = StateTest;

// One kill case: base attack, defence and speed for attacker and defender, the two skill ids of
// each, and the expected experience outside and inside a ranking battle.
struct ExpRow {
  const char* what;
  u16 attacker[3];
  int attackerSkills[2];
  u16 defender[3];
  int defenderSkills[2];
  int kill, killInRanking;
};

// The rows show that when the defender's strength D is at most half the attacker's A, the result
// is 5. Otherwise it is 3 * (D * 100 / A) + 30, halved in a ranking battle. In the stronger row A
// = 100 and D = 30 + 20 / 2 + 20 = 60, so the result is 3 * 60 + 30 = 210, or 105 in a ranking
// battle. In the skill 13 row the attacker's strength is raised to 106.
TEST_F(Experience, KillExperience) {
  // The attacker's strength is the sum of its base stats, the defender's counts half its defence.
  const ExpRow rows[] = {
      {"twice as strong", {40, 30, 30}, {0, 0}, {20, 20, 20}, {0, 0}, 5, 5},
      {"stronger", {40, 30, 30}, {0, 0}, {30, 20, 20}, {0, 0}, 210, 105},
      {"weaker", {40, 30, 30}, {0, 0}, {100, 100, 50}, {0, 0}, 900, 450},
      {"equal", {40, 30, 30}, {0, 0}, {40, 60, 30}, {0, 0}, 330, 165},
      // Skill 6 adds attack / 5 = 10: ratio 6000 / 110 = 54.
      {"attacker's skill", {50, 25, 25}, {6, 0}, {30, 20, 20}, {0, 0}, 192, 96},
      {"dormant skill", {50, 25, 25}, {-6, 0}, {30, 20, 20}, {0, 0}, 210, 105},
      // Skill 12 adds the defender's full defence / 5 = 4: D = 64.
      {"defender's skill", {40, 30, 30}, {0, 0}, {30, 20, 20}, {0, 12}, 222, 111},
      {"skill 13", {40, 30, 30}, {13, 0}, {30, 20, 20}, {0, 0}, 3 * (6000 / 106) + 30, (3 * (6000 / 106) + 30) / 2},
      {"hit skills add nothing", {40, 30, 30}, {7, 8}, {30, 20, 20}, {0, 0}, 210, 105},
      {"no strength", {0, 0, 0}, {0, 0}, {0, 0, 0}, {0, 0}, 5, 5},
      {"weakest attacker", {0, 0, 0}, {0, 0}, {1, 0, 0}, {0, 0}, 300, 150},
      {"ratio below 1", {300, 300, 301}, {0, 0}, {1, 0, 0}, {0, 0}, 5, 5},
  };
  // MakeUnit rebuilds records 2 and 40 for each row, so skills and stats from an earlier row never
  // carry over.
  for (const ExpRow& r : rows) {
    SCOPED_TRACE(r.what);
    UnitRecord& a = MakeUnit(2, r.attacker[0], r.attacker[1], r.attacker[2]);
    a.skill1 = static_cast<i8>(r.attackerSkills[0]);
    a.skill2 = static_cast<i8>(r.attackerSkills[1]);
    UnitRecord& d = MakeUnit(40, r.defender[0], r.defender[1], r.defender[2]);
    d.skill1 = static_cast<i8>(r.defenderSkills[0]);
    d.skill2 = static_cast<i8>(r.defenderSkills[1]);
    g_progress.rankingBattle = 0;
    EXPECT_EQ(CalcKillExperience(a, d), r.kill);
    g_progress.rankingBattle = 1;
    EXPECT_EQ(CalcKillExperience(a, d), r.killInRanking);
  }
}

// This pins the edge of the first case: D equal to half of A still gives 5, and one point more
// gives 3 * 50 + 30 = 180.
TEST_F(Experience, KillAtTwiceTheStrength) {
  UnitRecord& a = MakeUnit(2, 200, 0, 0);
  UnitRecord& d = MakeUnit(40, 100, 1, 0);  // D = 100: exactly half
  EXPECT_EQ(CalcKillExperience(a, d), 5);
  d.baseAttack = 101;  // ratio 10100 / 200 = 50
  EXPECT_EQ(CalcKillExperience(a, d), 180);
}

// The attacker's strength is 100, and the defenders' stats sum to 50, 100, 60 and 101. Defence 30
// against 31 changes the result, so defence is not halved here. The rows give 0 at 50, 10 at 60
// and 100, and 30 at 101. A ranking battle halves this with integer division.
TEST_F(Experience, HitExperience) {
  struct Row {
    u16 defender[3];
    int hit;
  } rows[] = {{{20, 20, 10}, 0}, {{40, 30, 30}, 10}, {{30, 20, 10}, 10}, {{40, 31, 30}, 30}};
  for (const Row& r : rows) {
    UnitRecord& a = MakeUnit(2, 40, 30, 30);
    a.skill1 = 6;  // skills play no part
    UnitRecord& d = MakeUnit(40, r.defender[0], r.defender[1], r.defender[2]);
    g_progress.rankingBattle = 0;
    EXPECT_EQ(CalcHitExperience(a, d), r.hit);
    g_progress.rankingBattle = 1;
    EXPECT_EQ(CalcHitExperience(a, d), r.hit / 2);
  }
}
