/*
 * Counts the company's mercenaries and computes FORCE, the capped sum of a unit's total attack,
 * defence and speed, for single units, the company and teams. RecomputeStatsAndForces recalculates
 * each named unit, stores its FORCE, and only then stores the company total in the progress
 * record, so the total uses the new values.
 */
#include "game/state/company_counts.h"

#include "game/state/unit_slots.h"
#include "game/state/unit_stats.h"

int CountHiredMercenaries() {
  int n = 0;
  for (int i = kFirstHiredUnit; i <= kLastPlayerUnit; ++i) {
    if (IsNamed(g_units[i])) ++n;
  }
  return n;
}

int CountActiveMercenaries() {
  int n = 0;
  for (int i = kFirstHiredUnit; i <= kLastPlayerUnit; ++i) {
    if (IsNamed(g_units[i]) && g_units[i].hp > 0) ++n;
  }
  return n;
}

int FindIdleMercenary() {
  for (int i = kFirstHiredUnit; i <= kLastPlayerUnit; ++i) {
    const UnitRecord& unit = g_units[i];
    // Idle means named, HP above 0 and team -1; 0 answers none, since it lies below the searched
    // range.
    if (IsNamed(unit) && unit.hp > 0 && unit.team == -1) return i;
  }
  return 0;
}

int RecomputeForceOfRecord(UnitRecord& unit) {
  // The sum is cut to 16 bits before the cap: 40000 + 20000 + 10000 is 70000, kept as 4464.
  const u16 sum = static_cast<u16>(unit.totalAttack + unit.totalDefence + unit.totalSpeed);
  unit.force = sum > kMaxForce ? static_cast<u16>(kMaxForce) : sum;
  return unit.force;
}

int RecomputeForce(int index) {
  // An out-of-range index answers 0 and changes nothing.
  if (index < 0 || index >= kUnitCount) return 0;
  return RecomputeForceOfRecord(g_units[index]);
}

u32 SumPlayerForce() {
  u32 sum = 0;
  for (int i = kHeroUnit; i <= kLastPlayerUnit; ++i) {
    if (IsNamed(g_units[i])) sum += g_units[i].force;
  }
  return sum;
}

u32 SumTeamStats(int team, u32* attack, u32* defence, u32* speed, u32* hit) {
  u32 a = 0, d = 0, s = 0, h = 0, force = 0;
  if (team >= 0 && team < kTeamCount) {
    for (const u16 member : g_teams[team].members) {
      // Member 0 marks an empty slot; indices past the unit table are skipped as well.
      if (member == 0 || member >= kUnitCount) continue;
      const UnitRecord& unit = g_units[member];
      if (unit.state == UNIT_ESCAPED) continue;
      a += unit.totalAttack;
      d += unit.totalDefence;
      s += unit.totalSpeed;
      h += unit.totalHit;
      force += unit.force;
    }
  }
  // Any out-pointer may be null; an invalid team answers 0 everywhere.
  if (attack) *attack = a;
  if (defence) *defence = d;
  if (speed) *speed = s;
  if (hit) *hit = h;
  return force;
}

u32 SumTeamForce(int team) { return SumTeamStats(team, nullptr, nullptr, nullptr, nullptr); }

void RecomputeStatsAndForces() {
  for (int i = kHeroUnit; i < kUnitCount; ++i) {
    if (!IsNamed(g_units[i])) continue;
    // Stats come before FORCE, because FORCE reads the recalculated totals.
    RecalcUnitStats(&g_units[i], 1);
    RecomputeForce(i);
  }
  g_progress.totalForce = SumPlayerForce();
}

int ReturnOne() { return 1; }
