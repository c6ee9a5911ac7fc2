// The figures of the records page, taken from the company's and the dungeons' records.
#include "game/base/records_screen.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_tables.h"
#include "game/state/company_counts.h"
#include "game/state/records.h"
#include "game/state/teams.h"

namespace {

// The magic effect of each weapon-magic kind, in display order.
constexpr u8 kMagicKindEffects[kWeaponMagicKinds] = {16, 13, 20, 12, 11, 14, 19, 22};

struct RoleRule {
  u8 crests[4];
  u8 skills[5];
};
// Zeros end a list (crest 0 and skill 0 count for nothing).
constexpr RoleRule kRoleRules[kRoleCounters] = {
    {{6, 9}, {21}},
    {{3, 4, 6, 11}, {20}},
    {{1, 2, 5, 12}, {2, 20, 24, 25, 27}},
    {{10}, {}},
};

template <std::size_t N>
bool Holds(const u8 (&list)[N], int value) {
  if (value <= 0) return false;
  for (const u8 entry : list) {
    if (entry == value) return true;
  }
  return false;
}

// Calls f for each counting member of the player's team.
template <typename F>
void ForEachCountingMember(F f) {
  if (g_playerTeam < 0 || g_playerTeam >= kTeamCount) return;
  for (const u16 member : g_teams[g_playerTeam].members) {
    if (member == 0 || member >= kUnitCount) continue;
    const UnitRecord& unit = g_units[member];
    if (unit.state == UNIT_ESCAPED || unit.weapon.name[0] == '\0') continue;
    f(unit);
  }
}

i64 SumVisits(const AreaProgressRecord& area) {
  i64 sum = 0;
  for (const u16 v : area.visits) sum += v;
  return sum;
}

i64 SumClears(const AreaProgressRecord& area) {
  i64 sum = 0;
  for (const u16 c : area.clears) sum += c;
  return sum;
}

// part x 100 / whole in 64 bits (the saturated counters reach 2147483646), at least 1 when part is
// above 0, 0 when whole is 0.
i64 Percent(i64 part, i64 whole) {
  if (whole <= 0) return 0;
  const i64 p = part * 100 / whole;
  return p == 0 && part > 0 ? 1 : p;
}

}  // namespace

int GetDeepestFloor(int dungeon) {
  if (dungeon == kCaveDungeon) return g_caveProgress.expeditions == 0 ? 0 : g_caveProgress.deepestFloor + 1;
  if (dungeon < 0 || dungeon >= kAreaCount) return 0;
  const AreaProgressRecord& area = g_areaProgress[dungeon];
  const int deepest = area.deepestOpened;
  const bool visited = deepest < static_cast<int>(std::size(area.visits)) && area.visits[deepest] > 0;
  return deepest + (visited ? 1 : 0);
}

int GetExploredPercent(int dungeon, i32* a, i32* b) {
  i64 whole = 0, part = 0;
  if (dungeon == kCaveDungeon) {
    if (g_caveProgress.leftStanding > g_caveProgress.expeditions) g_caveProgress.leftStanding = g_caveProgress.expeditions;
    whole = g_caveProgress.expeditions;
    part = g_caveProgress.leftStanding;
  } else if (dungeon >= 0 && dungeon < kAreaCount) {
    whole = SumVisits(g_areaProgress[dungeon]);
    part = SumClears(g_areaProgress[dungeon]);
  }
  if (a) *a = static_cast<i32>(whole);
  if (b) *b = static_cast<i32>(part);
  const i64 p = Percent(part, whole);
#if KESTREL_GAME == 1
  // Game I shows the rate as it is, above 100 too (kept only inside the range of the answer).
  return static_cast<int>(p < 0 ? 0 : p > 2147483647 ? 2147483647 : p);
#else
  return static_cast<int>(p < 0 ? 0 : p > 100 ? 100 : p);
#endif
}

i32 GetReturnPercent(int dungeon) {
  if (dungeon == kCaveDungeon) {
    const i64 p = Percent(g_caveProgress.returns, g_caveProgress.expeditions);
    return static_cast<i32>(p > 100 ? 100 : p);
  }
  if (dungeon < 0 || dungeon >= kAreaCount) return 0;
  const AreaProgressRecord& area = g_areaProgress[dungeon];
  const i64 p = Percent(area.returns, SumVisits(area));
  return static_cast<i32>(p > 2147483647 ? 2147483647 : p);
}

void CountWeaponMagic(i32 counts[kWeaponMagicKinds]) {
  for (int k = 0; k < kWeaponMagicKinds; ++k) counts[k] = 0;
  ForEachCountingMember([&](const UnitRecord& unit) {
    for (int k = 0; k < kWeaponMagicKinds; ++k) {
      if (unit.weapon.effect == kMagicKindEffects[k]) {
        ++counts[k];
        break;
      }
    }
  });
}

void CountRoles(i32 counts[kRoleCounters]) {
  for (int r = 0; r < kRoleCounters; ++r) counts[r] = 0;
  ForEachCountingMember([&](const UnitRecord& unit) {
    for (int r = 0; r < kRoleCounters; ++r) {
      const RoleRule& rule = kRoleRules[r];
      if (Holds(rule.crests, unit.crest)) ++counts[r];
      // A dormant skill (negative) counts as none.
      if (Holds(rule.skills, unit.skill1)) ++counts[r];
      if (Holds(rule.skills, unit.skill2)) ++counts[r];
    }
  });
}

TeamAverages GetTeamAverages() {
  TeamAverages t{};
  t.force = SumTeamStats(g_playerTeam, &t.attack, &t.defence, &t.speed, &t.hit);
  // The sums leave out escaped members, the divisor counts every member (as the page always did).
  const u32 n = CountTeamMembers(g_playerTeam) > 0 ? static_cast<u32>(CountTeamMembers(g_playerTeam)) : 1;
  t.attack /= n;
  t.defence /= n;
  t.speed /= n;
  t.hit /= n;
  return t;
}
