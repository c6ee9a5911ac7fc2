// The results pages after a battle: for each team that fought its battle page and growth page,
// then the loot page with the gold; the records take every change on the way.
#include "game/base/battle_results.h"

#include <algorithm>
#include <string>

#include "engine/ck12.h"
#include "engine/message_window.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/scene/back_buffer.h"
#include "game/base/growth.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/row_widgets.h"
#include "game/base/text_widgets.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/rival_roster.h"
#include "game/state/rival_stats.h"
#include "game/state/company_counts.h"
#include "game/state/field_text.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "game/state/teams.h"

namespace {

constexpr i32 kResultsHeaderOverlay = 3;
constexpr int kSurvivorMark = 134;
constexpr int kKnockedOutMark = 135;
constexpr int kLevelUpMark = 136;
constexpr int kLevelCapMark = 137;
constexpr int kGoldMark = 133;
constexpr int kNoLootNotice = 138;
constexpr int kHelpBattlePage = 70;
constexpr int kHelpGrowthPage = 71;
constexpr int kHelpLootPage = 72;
constexpr int kHelpClearedLootPage = 74;
constexpr int kHelpHeroDownPage = 76;
constexpr int kHelpReservePage = 77;
constexpr u16 kHeroFellMessage = 22;
// The player's team plus at most three reserve teams (k from 1 to 3).
constexpr int kMaxResultPages = 4;

// ChallengeRival sets this flag, EnterDungeon and EnterCave clear it, and ShowBattleResults clears
// it at the end.
bool AfterRankingBattle() { return g_progress.rankingBattle != 0; }

// The header bar and the results frame of a page on the back buffer.
void BeginPage(int page) {
  DrawHeaderBar(g_backBuffer, g_backBuffer, kResultsHeaderOverlay);
  // The page number selects the frame's column layout: 0 battle, 1 growth, 2 loot.
  DrawListFrame(g_backBuffer, kResultsTitle, 0, page);
}

void DrawBattleColumns(const SurfaceDesc& s, i32 y, UnitRecord& unit, i32* kills) {
  // The HP is drawn before survivors are healed, so the page shows HP as the battle left it.
  DrawHpPercent(s, 244, y, unit.hp, 0);
  // Each unit drawn on a battle page counts one battle. A survivor returns to kMaxHp, and a fallen
  // unit counts a knockout and gets the knocked-out mark.
  unit.battles = BumpCounter(unit.battles);
  int mark = kSurvivorMark;
  if (unit.hp > 0) {
    unit.hp = kMaxHp;
  } else {
    unit.knockouts = BumpCounter(unit.knockouts);
    mark = kKnockedOutMark;
  }
  g_sceneImage.DrawClipped(s, s, 316, y - 1, mark);
  DrawNumber(s, 446, y + 5, unit.battleKills, 0, 2, 0);
  *kills += unit.battleKills;
  DrawNumber(s, 530, y + 5, unit.exp, 0, 2, 0);
  DrawPercentValue(s, 564, y, ScaleBattleExperience(unit), 1);
  // The sum is widened to u64 so the total kills stop at kCounterMax instead of wrapping.
  // battleKills is zeroed for the next battle.
  unit.kills = static_cast<u32>(std::min<u64>(u64{unit.kills} + unit.battleKills, kCounterMax));
  unit.battleKills = 0;
}

void DrawGrowthColumns(const SurfaceDesc& s, i32 y, UnitRecord& unit, i32* levelsOnPage) {
  i32 ga = 0, gd = 0, gs = 0;
  // ApplyGrowth runs only after the row is drawn, so the force line is drawn from the unit before
  // its gains.
  const i32 levels = GainLevels(unit, ga, gd, gs);
  *levelsOnPage += levels;
  const bool belowCap = unit.level < kLevelCap;
  // A unit with no new levels below the cap shows its HP. Any level-up shows the level-up mark,
  // and a unit at the cap shows the cap mark.
  if (levels == 0 && belowCap) {
    DrawHpPercent(s, 244, y, unit.hp, 2);
  } else {
    g_sceneImage.DrawClipped(s, s, 240, y - 1, belowCap ? kLevelUpMark : kLevelCapMark);
  }
  if (belowCap && levels > 0) {
    DrawForceLineWithGains(s, 328, y, &unit, ga, gd, gs);
  } else {
    DrawForceBrief(s, 328, y, &unit, 0, 0);
  }
  ApplyGrowth(unit, levels, ga, gd, gs);
}

i32 DrawLootRows(const SurfaceDesc& s) {
  bool any = false;
  i32 y = kFirstRowY;
  for (const WeaponRecord& weapon : g_progress.lootBag) {
    // Empty loot slots are skipped without leaving a gap, because y advances only for drawn
    // weapons.
    if (weapon.name[0] == 0) continue;
    any = true;
    DrawWeaponClassIcons(s, 99, y, weapon.kind);
    DrawWeaponLine(s, 126, y, &weapon);
    y += kRowHeight;
  }
  if (!any) DrawEmptyListNotice(s, kNoLootNotice);
  return 0;
}

bool LootBagHoldsWeapon() {
  return std::any_of(std::begin(g_progress.lootBag), std::end(g_progress.lootBag),
                     [](const WeaponRecord& w) { return w.name[0] != 0; });
}

// One team's battle and growth pages; the kills of its battle page go to *kills.
int ShowTeamPages(int team, bool reserve, i32* kills) {
  BeginPage(0);
  *kills = DrawResultRows(g_backBuffer, 0, team);
  PlaySe(20, 0);
  const i32 battlePicture =
      reserve ? kHelpReservePage : g_units[kHeroUnit].hp == 0 ? kHelpHeroDownPage : kHelpBattlePage;
  if (ShowHelpPicture(g_helpImage, battlePicture, nullptr, nullptr) == -1) return -1;
  BeginPage(1);
  DrawResultRows(g_backBuffer, 1, team);
  if (ShowHelpPicture(g_helpImage, kHelpGrowthPage, nullptr, nullptr) == -1) return -1;
  // Stats and forces are recomputed because the growth page changed levels.
  RecomputeStatsAndForces();
  return 0;
}

}  // namespace

i32 DrawResultRows(const SurfaceDesc& s, int page, int team) {
  if (page == 2) return DrawLootRows(s);
  if (team < 0 || team >= kTeamCount) return 0;
  i32 y = kFirstRowY;
  i32 sum = 0;
  for (int slot = 0; slot < kPlayerTeamMembers; ++slot) {
    const int index = g_teams[team].members[slot];
    // Member indices of 0 or below, or beyond the unit table, are empty slots.
    if (index <= 0 || index >= kUnitCount) continue;
    UnitRecord& unit = g_units[index];
    // On the growth page, a fallen unit with skill 5 gets back HP from g_random.Range(180, 199)
    // before its row is drawn. It is then no longer at 0 HP, so it stays in the team.
    if (page == 1 && unit.hp == 0 && HasSkill(unit, 5)) {
      unit.hp = static_cast<u8>(g_random.Range(180, 199));
      unit.state = UNIT_GOOD;
    }
    DrawTeamMarker(s, y, index, 0);
    DrawClassIconAndName(s, 120, y, unit.unitClass, std::string(FieldText(unit.name)).c_str());
    if (page == 0) {
      DrawBattleColumns(s, y, unit, &sum);
    } else {
      // The growth comes first: the leaving member's levels still count.
      DrawGrowthColumns(s, y, unit, &sum);
      // Slot 0 is never removed, even at 0 HP.
      if (slot != 0 && unit.hp == 0) RemoveFromTeam(index);
    }
    y += kRowHeight;
  }
  // Sound 26 plays when the page gained any levels.
  if (page == 1) PlaySe(sum > 0 ? 26 : 20, 0);
  // Returns the kill total on page 0 and the level total on page 1.
  return sum;
}

i32 AwardGold(const SurfaceDesc& s, i32 kills) {
  const SceneHandover& h = g_sceneHandover;
  i32 amount = 0;
  i32 bonus = 0;  // the first game's clear bonus, drawn after the amount
  if (!AfterRankingBattle()) {
#if KESTREL_GAME == 1
    // The clear count is read only for a dungeon and floor within the tables; otherwise it is 0.
    const int clears = h.dungeon < kAreaCount && h.floor < kFloorRows ? g_areaProgress[h.dungeon].clears[h.floor] : 0;
    const ExpeditionPay pay = ExpeditionGold(kills, h.dungeon, h.floor, h.outcome == 1, clears);
    amount = pay.base;
    bonus = pay.bonus;
#else
    amount = ExpeditionGold(kills, h.floor);
#endif
  } else if (h.floor < kRivalCount) {
    const RivalRecord& rival = g_rivals[h.floor];
    // A lost ranking battle pays a tenth of the prize. A win pays the full prize and counts a win.
    // Beating the rival directly above moves the player up one place, e.g. from place 3 after
    // beating rival 2.
    if (h.outcome != 1) {
      amount = static_cast<i32>(rival.prize / 10);
    } else {
      amount = static_cast<i32>(rival.prize);
      g_rivalStats[h.floor].wins = BumpCounter(g_rivalStats[h.floor].wins);
      if (g_progress.rankingPlace == h.floor + 1) --g_progress.rankingPlace;
    }
  }
  FillRect(s, 98, 336, 526, 27, 210);
  FrameRect(s, 99, 337, 526, 27, 16);
  FrameRect(s, 98, 336, 526, 27, 126);
  g_sceneImage.DrawClipped(s, s, 130, 337, kGoldMark);
  i32 x = DrawAsciiText(s, 210, 343, "= ", 0);
  x = DrawNumber(s, x, 343, amount, 0, 0, 0);
  // The first game's clear bonus is drawn after the amount.
  if (bonus != 0) x = DrawNumber(s, x, 343, bonus, 1, 0, 1);
  DrawAsciiText(s, x + 12, 344, "GOLD", 0);
  // The gold is clamped to 0..kMaxGold.
  g_progress.gold = std::clamp(g_progress.gold + amount + bonus, 0, kMaxGold);
  return amount + bonus;
}

int ShowBattleResults(i32) {
  const SceneHandover& h = g_sceneHandover;
  // Phase 0 holds while the result pages are shown.
  g_progress.phase = 0;
  RecomputeStatsAndForces();

  i32 kills = 0;
  if (ShowTeamPages(g_playerTeam, false, &kills) == -1) return -1;
  // After a ranking battle, up to three reserve teams follow from g_firstReserveTeam, stopping at
  // the first empty or out-of-range team. Their kills do not count toward the gold.
  if (AfterRankingBattle() && g_firstReserveTeam != 0) {
    for (int k = 1; k < kMaxResultPages; ++k) {
      const int team = g_firstReserveTeam + k - 1;
      if (team >= kTeamCount || g_teams[team].members[0] == 0) break;
      i32 reserveKills = 0;
      if (ShowTeamPages(team, true, &reserveKills) == -1) return -1;
    }
  }

  BeginPage(2);
  DrawResultRows(g_backBuffer, 2, g_playerTeam);
  AwardGold(g_backBuffer, kills);
  PlaySe(12, 0);
  const bool cleared = h.outcome == 1 && !AfterRankingBattle();
  // A loot bag holding a weapon adds one to the picture, e.g. kHelpClearedLootPage 74 becomes 75.
  const i32 lootPicture = (cleared ? kHelpClearedLootPage : kHelpLootPage) + (LootBagHoldsWeapon() ? 1 : 0);
  if (ShowHelpPicture(g_helpImage, lootPicture, nullptr, nullptr) == -1) return -1;

  if (AfterRankingBattle()) {
    // After a ranking battle the other teams are cleared and no reserve team remains.
    ClearOtherTeams(g_playerTeam);
    g_firstReserveTeam = 0;
  }

  if (g_units[kHeroUnit].hp == 0) {
    PlaySe(11, 0);
    DrawHeaderBar(g_screen, g_screen, kResultsHeaderOverlay);
    if (ShowMessageWindowModal(100, kHeroFellMessage, kMessageOk, 0, -1, nullptr) == -1) return -1;
    // A fallen hero costs a third of the gold, rounded down (1000 becomes 666). The turn still
    // advances, and the trip's return is not counted.
    g_progress.gold = g_progress.gold * 2 / 3;
    if (g_progress.turn < kMaxTurn) ++g_progress.turn;
    RecoverAllMercenaries();
  } else if (!AfterRankingBattle()) {
    if (h.dungeon == kCaveDungeon) {
      g_caveProgress.returns = BumpCounter(g_caveProgress.returns);
    } else if (h.dungeon < kAreaCount) {
      g_areaProgress[h.dungeon].returns = BumpCounter(g_areaProgress[h.dungeon].returns);
    }
  }

  // The loot is stored only after every page has shown it, and the ranking flag is then cleared.
  StoreLoot();
  g_progress.rankingBattle = 0;
  return 0;
}
