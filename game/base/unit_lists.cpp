// The sorted unit lists of the list window: their keys, sorting, filters and the recruit count.
#include <cstdint>

#include "engine/buttons.h"
#include "engine/score_list.h"
#include "engine/surface.h"
#include "game/base/base_scene.h"
#include "game/base/list_modes.h"
#include "game/base/list_window.h"
#include "game/base/menu_bar.h"
#include "game/state/crests.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"
#include "game/state/unit_stats.h"

namespace {

// Added to a key so that ranked units sort ahead of every unit without it, as long as the base
// keys stay below 90000.
constexpr i32 kTeamFirstBonus = 90000;
constexpr i32 kPageRows = 12;

// The key is the unit's force, plus the bonus when the unit is on a team. In phase 2 the bonus
// applies only in formation mode. For example, force 120 on a team in phase 1 gives 90120.
i32 ForceKey(const UnitRecord& u) {
  i32 key = u.force;
  if (u.team != -1 && (g_progress.phase != 2 || g_listWindow.listMode == LIST_FORMATION)) key += kTeamFirstBonus;
  return key;
}

// The strength key of automatic organisation.
i32 StrengthKey(int index, const UnitRecord& u) {
  // Second-skill weight counts only when the first skill is set. Crest 7 and up adds 150, and
  // crest 11 and up adds 200. For example, totalHit 40, force 100, no skills and crest 7 gives 20
  // + 100 + 150 = 270.
  i32 key = u.totalHit / 2 + u.force;
  if (index == kHeroUnit) key += kTeamFirstBonus;
  if (u.skill1 > 0) {
    key += GetSkillWeight(u.skill1) + 10;
    const int second = GetShownSecondSkill(&u);
    if (second > 0) key += GetSkillWeight(second) + 20;
  }
  if (u.unitClass == CLASS_SHOOTER) key += 25;
  if (u.weapon.effect != 0) key += 50;
  if (u.crest != 0) {
    key += 100;
    if (u.crest >= 7) key += 50;
    if (u.crest >= 11) key += 50;
  }
  return key;
}

// Once the sorted list is full, further units are dropped silently. The count advances only when
// an entry is stored, and the unit pointer is kept as an integer in item.
void Append(u32* count, UnitRecord* unit, i32 key) {
  if (*count >= g_sortedList.count()) return;
  g_sortedList[*count].item = reinterpret_cast<std::uintptr_t>(unit);
  g_sortedList[*count].key = key;
  ++*count;
}

// Keeps the entries whose unit passes, packed in their order; answers how many.
template <typename Test>
i32 KeepUnits(Test passes) {
  // With no listed units the list is still sorted, and 0 is returned.
  if (CountListedUnits() < 1) {
    SortUnitList(-1);
    return 0;
  }
  u32 kept = 0;
  const u32 n = g_sortedList.count();
  for (u32 i = 0; i < n; ++i) {
    UnitRecord* unit = SortedListUnit(static_cast<i32>(i));
    // Since kept never exceeds i, writing slot kept never overwrites an entry that is still to be
    // read, and the order of the kept units is preserved.
    if (unit && passes(*unit)) g_sortedList[kept++] = g_sortedList[i];
  }
  // Packing (rather than letting the sort move emptied entries back) keeps a unit whose key is 0
  // ahead of the emptied entries, where the rows would otherwise end before it.
  for (u32 i = kept; i < n; ++i) g_sortedList[i] = SortItem{};
  SortUnitList(-1);
  return static_cast<i32>(kept);
}

}  // namespace

// Returns null for an out-of-range entry or for an empty slot, where item is 0.
UnitRecord* SortedListUnit(i32 entry) {
  if (entry < 0 || static_cast<u32>(entry) >= g_sortedList.count()) return nullptr;
  return reinterpret_cast<UnitRecord*>(g_sortedList[static_cast<u32>(entry)].item);
}

// Counts up to the first empty slot, so it relies on the entries being packed from entry 0.
i32 CountListedUnits() {
  i32 n = 0;
  while (SortedListUnit(n) != nullptr) ++n;
  return n;
}

// When the page starts past the end, the last page is shown instead. For example, page 3 with 30
// units gives first = 36; since 36 >= 30, the result is 29 / 12 * 12 = 24.
i32 ShownPageFirstEntry() {
  const i32 first = kPageRows * g_listWindow.page;
  const i32 n = CountListedUnits();
  if (n == 0) return 0;
  if (first < n) return first;
  return (n - 1) / kPageRows * kPageRows;
}

// The first argument is 1 only when the top entry is a knight. A last of -1 is passed on as it is.
void SortUnitList(i32 last) {
  const UnitRecord* first = SortedListUnit(0);
  g_sortedList.SortDescending(first && first->unitClass == CLASS_KNIGHT ? 1 : 0, last);
}

i32 GetSkillWeight(i32 skill) {
  if (skill <= 0 || skill >= kSkillCount) return 0;
  return g_skills[skill].weight;
}

// Scans player units from the hero, or from first if that is later, and lists only named ones.
// Column set 3 builds the strength ranking: only living units are listed, the top crest-8 unit
// gets +250, and any shooter among the first 11 entries has its key cut to a third before those 11
// are re-sorted.
i32 BuildUnitList(i32 first, i32 columnSet) {
  g_sortedList.Zero();
  u32 count = 0;
  if (first < kHeroUnit) first = kHeroUnit;
  if (columnSet != 3) {
    for (int u = first; u <= kLastPlayerUnit; ++u) {
      if (g_units[u].name[0] != 0) Append(&count, &g_units[u], ForceKey(g_units[u]));
    }
    SortUnitList(static_cast<i32>(count) - 1);
    return static_cast<i32>(count);
  }
  for (int u = first; u <= kLastPlayerUnit; ++u) {
    if (g_units[u].name[0] != 0 && g_units[u].hp > 0) Append(&count, &g_units[u], StrengthKey(u, g_units[u]));
  }
  SortUnitList(static_cast<i32>(count) - 1);
  // The break means only the highest-ranked crest-8 unit gets the +250.
  for (i32 i = 0; SortedListUnit(i) != nullptr; ++i) {
    if (SortedListUnit(i)->crest == 8) {
      g_sortedList[static_cast<u32>(i)].key += 250;
      break;
    }
  }
  SortUnitList(static_cast<i32>(count) - 1);
  for (i32 i = 0; i <= 10; ++i) {
    const UnitRecord* unit = SortedListUnit(i);
    // Entries 0 to 10 only; for example, a shooter's key of 300 becomes 100.
    if (unit && unit->unitClass == CLASS_SHOOTER) g_sortedList[static_cast<u32>(i)].key /= 3;
  }
  g_sortedList.SortDescending(0, 10);
  return static_cast<i32>(count);
}

// Wraps a plain function, where any nonzero return means the unit is kept.
i32 KeepListedUnits(int (*keep)(UnitRecord& unit)) {
  return KeepUnits([keep](UnitRecord& u) { return keep(u) != 0; });
}

i32 FilterUnitsByWeaponKind(i32 kind) {
  return KeepUnits([kind](const UnitRecord& u) { return CanClassUseWeaponKind(u.unitClass, kind) != 0; });
}

i32 FilterUnitsForCrest(i32 crest) {
  return KeepUnits([crest](const UnitRecord& u) { return CanTakeCrest(u.crest, crest) != 0; });
}

// Draws the frame and column tabs, and disables the tab button of the current column set. Dismiss
// mode lists only from the first hired unit. When unfiltered is set, the full count is returned
// before any mode filter is applied.
i32 BuildListForMode(int unfiltered) {
  ListWindowState& w = g_listWindow;
  DrawListFrame(g_backBuffer, static_cast<u32>(w.columnSet + 1), 1, 0);
  if (ShowColumnTabs() == -1) return -1;
  g_buttons.SetState(static_cast<u16>(21 + w.columnSet), kButtonDisabled);
  i32 n = BuildUnitList(w.listMode == LIST_DISMISS ? kFirstHiredUnit : kHeroUnit, w.columnSet);
  if (unfiltered) return n;
  switch (w.listMode) {
    case LIST_EXCHANGE:
      // A pick outside the armoury passes kind -1 to the filter.
      n = FilterUnitsByWeaponKind(w.pick < kArmouryPlaces ? g_armoury[w.pick].kind : -1);
      break;
    case LIST_CREST_TRAINING:
      n = FilterUnitsForCrest(w.pick);
      break;
    case LIST_TEAM:
      n = FilterUsableUnits();
      break;
    default:
      break;
  }
  return n;
}

// Stops at the first unnamed recruit, or at kRecruitCount.
i32 CountRecruits() {
  i32 n = 0;
  while (n < kRecruitCount && g_recruits[n].name[0] != 0) ++n;
  return n;
}
