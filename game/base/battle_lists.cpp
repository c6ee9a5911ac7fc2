// The lists that lead into battle: the start floors of a dungeon, the cave and the ranking, and
// their row actions, which leave the base for the dungeon scene.
#include <string>

#include "engine/ck12.h"
#include "engine/cursor.h"
#include "engine/message_box.h"
#include "engine/message_window.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/surface.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/scene/back_buffer.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/menu_bar.h"
#include "game/base/row_widgets.h"
#include "game/scene/scene_tasks.h"
#include "game/base/text_widgets.h"
#include "game/scene/title_card.h"
#if KESTREL_GAME == 1
#include "game/base/town_game1.h"
#endif
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/floor_treasure.h"
#include "game/dungeon/ranking_battle.h"
#include "game/dungeon/rival_roster.h"
#include "game/state/rival_stats.h"
#include "game/state/company_counts.h"
#include "game/state/new_game.h"
#include "game/state/records.h"

namespace {

// The dungeon and ranking lists start their rows lower than the unit lists.
constexpr i32 kFirstBattleRowY = 92;
// Floors run deepest first: the floor on a row is CountStartFloors - 1 - 12 * page - row. With 15
// start floors, page 0 row 0 is floor index 14 (drawn as 15), and page 1 row 2 is index 0.
constexpr i32 kRowsPerPage = 12;
// The player's own place takes one of the 12 rows, and the rivals fill the others in order.
constexpr i32 kRankingPlaces = 12;
constexpr u16 kChallengeMessage = 18;
constexpr u16 kDungeonMessage = 19;
constexpr i32 kOutOfReachHelp = 43;
constexpr u16 kRankingCommand = LIST_RANKING + 26;

// A percentage rounded down, at least 1 once the part is above 0; 0 for no whole.
i32 RatePercent(u64 part, u64 whole) {
  // No whole gives 0, which also keeps the division below from dividing by zero.
  if (whole == 0) return 0;
  // For example, part 1 of whole 300 gives 0 here and is raised to 1, while part 0 stays 0.
  const u64 rate = part * 100 / whole;
  return static_cast<i32>(rate == 0 && part > 0 ? 1 : rate);
}

// Asks the question of a list row: 1 yes, 0 no, -1.
int AskRowQuestion(u16 picture) {
  // The question sound plays and the cursor is redrawn before the modal window opens. Any answer
  // other than yes counts as no.
  PlaySe(3, 0);
  RedrawCursor(g_screen);
  const int answer = ShowMessageWindowModal(100, picture, kMessageYesNo, 0, 27, nullptr);
  if (answer == -1) return -1;
  return answer == kAnswerYes ? 1 : 0;
}

// Leaves the base with the title card shown and queues the battle scene's entry; 1 or -1.
int LeaveForBattle(int cardDungeon, int cardFloor, TaskFn entry, bool clearStatus) {
  // Each step stops the chain on -1. The battle scene's entry is queued under the scene draw
  // task's id and priority.
  if (LeaveBaseScene() == -1) return -1;
  if (ShowDungeonTitleCard(cardDungeon, cardFloor, 1, 15, 0) == -1) return -1;
  if (StopBgm() == -1) return -1;
  if (clearStatus) ClearMercenaryStatus();
  return QueueSceneTask(kTaskSceneDraw, entry, kPrioritySceneDraw) == -1 ? -1 : 1;
}

}  // namespace

i32 CountStartFloors(i32 dungeon) {
  // The cave always offers one start floor. Any other out-of-range dungeon offers no rows.
  if (dungeon == kCaveDungeon) return 1;
  if (dungeon < 0 || dungeon >= kAreaCount) return 0;
#if KESTREL_GAME == 1
  // A cleared dungeon offers its floors down to the boss's; once all three are cleared, the floors
  // reached beyond it up to a limit.
  constexpr i32 kClearedLimits[kAreaCount] = {17, 16, 18};
  // An uncleared dungeon offers every floor opened so far. A cleared one, while other dungeons
  // remain, offers floors down to g_lastFloor. Once all are cleared, it offers the reached count
  // capped by its limit: deepestOpened 20 in dungeon 0 gives 21, capped to 17.
  const i32 reached = g_areaProgress[dungeon].deepestOpened + 1;
  if (g_progress.areaState[dungeon] != 2) return reached;
  if (!AreAllDungeonsCleared()) return g_lastFloor[dungeon] + 1;
  return reached < kClearedLimits[dungeon] ? reached : kClearedLimits[dungeon];
#else
  return g_areaProgress[dungeon].deepestOpened + 1;
#endif
}

i32 CountRankingRows() { return kRankingPlaces; }

void DrawFloorRows(const SurfaceDesc& s) {
  // List modes 12 to 14 map to dungeons 0 to 2. Any other mode draws no rows.
  const i32 dungeon = g_listWindow.listMode - LIST_DUNGEON_0;
  if (dungeon < 0 || dungeon >= kAreaCount) return;
  const AreaProgressRecord& area = g_areaProgress[dungeon];
  for (i32 r = 0; r < kRowsPerPage; ++r) {
    const i32 floor = CountStartFloors(dungeon) - 1 - kRowsPerPage * g_listWindow.page - r;
    // The page ends early once it is past the shallowest floor.
    if (floor < 0) break;
    const i32 y = kFirstBattleRowY + kRowHeight * r;
    DrawNumber(s, 138, y, floor + 1, 0, 1, 0);
    if (IsFloorTreasureGone(dungeon, floor)) {
      DrawAsciiText(s, 198, y, "- OK! -", 0);
    } else {
      DrawAsciiText(s, 228, y, "NO", 0);
    }
    // Floors beyond the tables' kFloorRows have no visit or clear counts, so only the floor number
    // and the treasure mark are shown.
    if (floor < kFloorRows) {
      DrawNumber(s, 354, y, area.visits[floor], 0, 1, 0);
      DrawNumber(s, 460, y, area.clears[floor], 0, 1, 0);
    }
  }
}

void DrawCaveRow(const SurfaceDesc& s) {
  const i32 y = kFirstBattleRowY;
  DrawNumber(s, 138, y, 1, 0, 1, 0);
  DrawAsciiText(s, 212, y, "??", 0);
  DrawNumber(s, 350, y, g_caveProgress.expeditions, 0, 1, 0);
  // DrawNumber returns the x after the number, which places the "%" sign. The rate is leftStanding
  // over expeditions.
  const i32 x = DrawNumber(s, 445, y, RatePercent(g_caveProgress.leftStanding, g_caveProgress.expeditions), 0, 2, 0);
  DrawAsciiText(s, x, y, "%", 0);
}

void DrawRankingRows(const SurfaceDesc& s) {
  const i32 place = g_progress.rankingPlace;
  // Rivals are consumed in order on every row except the player's. With place 3, rows 0 to 2 show
  // rivals 0 to 2, row 3 shows the hero, and row 4 shows rival 3.
  i32 rival = 0;
  for (i32 p = 0; p < kRankingPlaces; ++p) {
    const i32 y = kFirstBattleRowY + kRowHeight * p;
    DrawNumber(s, 127, y, p + 1, 0, 1, 0);
    if (p == place) {
      CheckerRect(s, 100, y - 2, 522, 19, 60);
      DrawFieldKana(s, 170, y - 1, g_units[kHeroUnit].name, 0, 0);
      // The player's army counts the active mercenaries plus the hero.
      DrawNumber(s, 373, y, CountActiveMercenaries() + 1, 0, 2, 0);
      DrawAsciiText(s, 432, y, "---", 0);
      DrawAsciiText(s, 526, y, "--", 0);
      continue;
    }
    // Once the rivals run out, the remaining rows show only their place number.
    if (rival >= kRivalCount) continue;
    const RivalRecord& r = g_rivals[rival];
    const RivalStats& stats = g_rivalStats[rival];
    ++rival;
    DrawKanaText(s, 170, y - 1, Cp932(r.name).c_str(), 0, 0);
    DrawNumber(s, 373, y, r.armySize, 0, 2, 0);
    i32 x = 0;
    // A rival that has never fought shows "--" instead of a win rate.
    if (stats.fights == 0) {
      x = DrawAsciiText(s, 432, y, "--", 0);
    } else {
      x = DrawNumber(s, 456, y, RatePercent(stats.wins, stats.fights), 0, 2, 0);
    }
    DrawAsciiText(s, x, y, "%", 0);
    DrawNumber(s, 550, y, static_cast<i32>(r.prize), 0, 2, 0);
  }
}

int EnterDungeon(i32 row) {
  const i32 dungeon = g_listWindow.listMode - LIST_DUNGEON_0;
  if (dungeon < 0 || dungeon >= kAreaCount) return 0;
  // This uses the same formula as DrawFloorRows, so the clicked row starts on the floor drawn
  // there.
  const i32 floor = CountStartFloors(dungeon) - 1 - kRowsPerPage * g_listWindow.page - row;
  if (floor < 0) return 0;
  g_sceneHandover.dungeon = static_cast<u8>(dungeon);
  g_sceneHandover.floor = static_cast<u16>(floor);
  // The handover is filled before the question is asked. rankingBattle is cleared so that the
  // results treat the fight as a dungeon trip.
  g_progress.rankingBattle = 0;
  const int answer = AskRowQuestion(kDungeonMessage);
  if (answer == -1) return -1;
  if (answer == 0) {
    RedrawListScreen(9, 1);
    return 0;
  }
  // The title card takes the 1-based floor, and mercenary status is cleared before the dungeon.
  return LeaveForBattle(dungeon, floor + 1, TASK_FN(EnterDungeonScene), true);
}

int EnterCave(i32) {
  g_progress.rankingBattle = 0;
  g_sceneHandover.dungeon = kCaveDungeon;
  g_sceneHandover.floor = 0;
#if TOOLS_EDITION
  // The tools edition shows a notice and stays in the base.
  ShowMessageBoxF("%s", Cp932("裏技ツールでは、洞窟へ入れません！").c_str());
  return 0;
#else
  constexpr u16 kCaveMessage = 26;
  const int answer = AskRowQuestion(kCaveMessage);
  // No (0) and -1 pass straight back to the caller.
  if (answer != 1) return answer;
  return LeaveForBattle(kCaveDungeon, 1, TASK_FN(EnterDungeonScene), true);
#endif
}

int ChallengeRival(i32 row) {
  const i32 place = g_progress.rankingPlace;
  // This undoes the row layout of DrawRankingRows: with place 3, row 1 is rival 1 and row 5 is
  // rival 4.
  const i32 rival = row > place ? row - 1 : row;
  if (rival < 0 || rival >= kRivalCount) return 0;
  g_progress.rankingBattle = 1;
  g_sceneHandover.dungeon = 0;
  // floor carries the rival index; AwardGold later reads it as one.
  g_sceneHandover.floor = static_cast<u16>(rival);
  // A rival more than one row above the player is out of reach. With place 3, rival 2 can be
  // challenged but rival 1 gets the help picture, and the ranking list is reopened.
  if (rival < place - 1) {
    PlaySe(1, 0);
    if (ShowHelpPicture(g_helpImage, kOutOfReachHelp, nullptr, nullptr) == -1) return -1;
    return HandleMenuCommand(kRankingCommand, 0, 0);
  }
  const int answer = AskRowQuestion(kChallengeMessage);
  if (answer == -1) return -1;
  if (answer == 0) {
    RedrawListScreen(10, 0);
    return 0;
  }
  // Unlike the dungeon and the cave, a ranking battle keeps the mercenary status.
  return LeaveForBattle(5, 0, TASK_FN(EnterRankingBattleScene), false);
}
