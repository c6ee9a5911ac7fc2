// The records page: drawn on the back buffer under help picture 51, which waits for a click or key;
// then the list window comes back as it was.
#include "game/base/records_screen.h"

#include <cstdio>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/text_draw.h"
#include "game/base/base_buttons.h"
#include "game/base/base_scene.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/menu_bar.h"
#include "game/base/text_widgets.h"
#include "game/dungeon/floor_tables.h"
#include "game/state/rival_stats.h"
#include "game/state/company_counts.h"
#include "game/state/play_time.h"
#include "game/state/records.h"

namespace {

// Frames of g_sceneImage drawn through Mark; the magic icon frame is offset by the kind index, so
// kinds 0..7 use frames 231..238.
constexpr int kRecordsPage = 230;
constexpr int kMagicIconFrame = 231;  // + kind
constexpr int kBossBeatenFrame = 243;
constexpr int kMarkFrame = 244;       // a cleared dungeon, or the ranking's crown
constexpr int kRecordsHelp = 51;
// Per kind, how far right of the icon's left edge its count is drawn. The next icon starts 8
// pixels past the end of that count, so only kinds with a nonzero count take room.
constexpr i32 kMagicCountOffsets[kWeaponMagicKinds] = {42, 27, 27, 42, 47, 42, 42, 47};
// The four role counts stand at x, x + 103, x + 206 and x + 309.
constexpr i32 kRoleSpacing = 103;

// Returns DrawNumber's result, which callers use as the next x; the 64-bit value is narrowed to
// i32.
i32 Num(const SurfaceDesc& s, i32 x, i32 y, i64 value, int align = 0) {
  return DrawNumber(s, x, y, static_cast<i32>(value), 0, align, 0);
}

// Returns the x after the text, so that pieces of a line can be chained.
i32 Latin(const SurfaceDesc& s, i32 x, i32 y, const char* text) { return DrawAsciiText(s, x, y, text, 0); }

void Mark(const SurfaceDesc& s, i32 x, i32 y, i32 frame) { g_sceneImage.DrawClipped(s, s, x, y, frame); }

// Force sum, then "(attack:defence:speed hit%)" of the averages, from x 250 at y 78.
void DrawTeamLine(const SurfaceDesc& s) {
  const TeamAverages t = GetTeamAverages();
  const i32 y = 78;
  // The force is followed 2 pixels later by "(", and each piece then starts where the previous one
  // ended.
  i32 x = Num(s, 250, y, t.force) + 2;
  x = Latin(s, x, y, "(");
  x = Num(s, x, y, t.attack);
  x = Latin(s, x, y, ":");
  x = Num(s, x, y, t.defence);
  x = Latin(s, x, y, ":");
  x = Num(s, x, y, t.speed);
  x = DrawHitLabelIcon(s, x, y);
  x = Num(s, x, y, t.hit);
  x = Latin(s, x, y, "%");
  // The closing bracket is drawn 4 pixels left of the end of "%", over the gap that the chained x
  // leaves.
  Latin(s, x - 4, y, ")");
}

}  // namespace

void DrawWeaponMagicCounts(const SurfaceDesc& s, i32 x, i32 y) {
  i32 counts[kWeaponMagicKinds];
  CountWeaponMagic(counts);
  bool any = false;
  for (const i32 c : counts) any = any || c > 0;
  // When no counting member carries any of the eight magics, only "--" is drawn, 4 pixels lower,
  // in place of the icons.
  if (!any) {
    Latin(s, x, y + 4, "--");
    return;
  }
  for (int k = 0; k < kWeaponMagicKinds; ++k) {
    if (counts[k] == 0) continue;
    Mark(s, x, y, kMagicIconFrame + k);
    // Example: counts {0, 2, 0, ...} draw only kind 1's icon at x and "2" at x + 27, 6 pixels
    // lower.
    x = Num(s, x + kMagicCountOffsets[k], y + 6, counts[k]) + 8;
  }
}

void DrawRoleCounts(const SurfaceDesc& s, i32 x, i32 y) {
  i32 counts[kRoleCounters];
  CountRoles(counts);
  for (int r = 0; r < kRoleCounters; ++r) Num(s, x + r * kRoleSpacing, y, counts[r]);
}

#if KESTREL_GAME == 1
// A dungeon's block: the deepest floor and the return rate; once cleared, the crown and a second
// line with the boss's floor and the dungeon's boss stamp.
void DrawDungeonRecordLine(const SurfaceDesc& s, i32 x, i32 y, int dungeon) {
  constexpr int kBossLineFrame = 239;
  // Frames 240..242 follow from dungeons 0..2, just below kBossBeatenFrame at 243.
  constexpr int kFirstBossStamp = 240;  // + dungeon
  i32 after = Latin(s, x + 85, y + 3, "B");
  Num(s, after + 2, y + 3, GetDeepestFloor(dungeon));
  // The rate is drawn with alignment 2 at x + 224, and "%" goes at the x that DrawNumber returns.
  const i32 end = Num(s, x + 224, y + 3, GetReturnPercent(dungeon), 2);
  Latin(s, end, y + 3, "%");
  // Area state 2 marks a cleared dungeon. Only then are the crown (20 pixels above) and the boss
  // line (below) drawn.
  if (g_progress.areaState[dungeon] != 2) return;
  Mark(s, x - 1, y - 20, kMarkFrame);
  Mark(s, x + 13, y + 18, kBossLineFrame);
  after = Latin(s, x + 85, y + 24, "B");
  // The stored floor is zero-based, as with the deepest floor, so a stored 4 reads "B5".
  Num(s, after + 2, y + 24, g_lastFloor[dungeon] + 1);
  Mark(s, x + 128, y + 18, kFirstBossStamp + dungeon);
}
#else
void DrawDungeonRecordLine(const SurfaceDesc& s, i32 x, i32 y, int dungeon) {
  const i32 after = Latin(s, x + 342, y + 3, "B");
  Num(s, after + 2, y + 3, GetDeepestFloor(dungeon));
  const i32 end = Num(s, x + 480, y + 3, GetReturnPercent(dungeon), 2);
  Latin(s, end, y + 3, "%");
  // This single-line layout puts the cleared mark on the row itself rather than above it.
  if (g_progress.areaState[dungeon] == 2) Mark(s, x - 1, y, kMarkFrame);
}
#endif

void DrawCaveRecordLine(const SurfaceDesc& s, i32 x, i32 y) {
  i32 after = Latin(s, x + 85, y + 3, "B");
  Num(s, after + 2, y + 3, GetDeepestFloor(kCaveDungeon));
  const i32 end = Num(s, x + 224, y + 3, GetReturnPercent(kCaveDungeon), 2);
  Latin(s, end, y + 3, "%");
  // The cave's boss line depends on the game-cleared flag, not on an area state.
  if ((g_progress.flags & PF_GAME_CLEARED) == 0) return;
  Mark(s, x - 1, y - 20, kMarkFrame);
  Latin(s, x + 17, y + 24, "BOSS =");
  after = Latin(s, x + 85, y + 24, "B");
  Num(s, after + 2, y + 24, g_lastFloor[kCaveDungeon] + 1);
  Mark(s, x + 128, y + 18, kBossBeatenFrame);
}

void DrawRankingLine(const SurfaceDesc& s, i32 x, i32 y) {
  // rankingPlace is zero-based: place 0 shows "1" and alone gets the crown.
  Num(s, x + 86, y + 2, g_progress.rankingPlace + 1, 1);
  i32 wins = 0, losses = 0;
  SumRivalStats(&wins, &losses);
  Num(s, x + 38, y + 22, wins);
  Num(s, x + 168, y + 22, losses);
  if (g_progress.rankingPlace == 0) Mark(s, x - 1, y - 20, kMarkFrame);
}

void DrawRecords(const SurfaceDesc& s) {
  // The page picture goes first, because every other piece is drawn over it.
  Mark(s, 0, 0, kRecordsPage);
  DrawTeamLine(s);
  RefreshMapAbilities();
  DrawMapAbilityIcons(s, 185, 92, 0);
  DrawWeaponMagicCounts(s, 184, 115);
  DrawRoleCounts(s, 246, 142);
#if KESTREL_GAME == 1
  // Three dungeon blocks and the ranking in a two-by-two grid; game I has no cave.
  DrawDungeonRecordLine(s, 100, 200, 0);
  DrawDungeonRecordLine(s, 363, 200, 1);
  DrawDungeonRecordLine(s, 100, 263, 2);
#else
  // Three dungeon rows, then the cave's block at 263, beside the ranking block drawn after the
  // #if.
  const i32 dungeonRows[kAreaCount] = {181, 202, 222};
  for (int d = 0; d < kAreaCount; ++d) DrawDungeonRecordLine(s, 100, dungeonRows[d], d);
  DrawCaveRecordLine(s, 100, 263);
#endif
  DrawRankingLine(s, 363, 263);
  Num(s, 384, 328, g_progress.trades);
  // Play time shows only once all three areas are at state 2; UpdatePlayTime runs first so that
  // playSeconds is current. Example: 3725 seconds gives "Play Time = 1:02:05s".
  if (g_progress.areaState[0] == 2 && g_progress.areaState[1] == 2 && g_progress.areaState[2] == 2) {
    UpdatePlayTime();
    const u32 t = g_progress.playSeconds;
    char text[48];
    std::snprintf(text, sizeof text, "Play Time = %u:%02u:%02us", t / 3600, t / 60 % 60, t % 60);
    Latin(s, 109, 346, text);
  }
}

int ShowRecordsScreen() {
  ListWindowState& w = g_listWindow;
  PlaySe(1, 0);
  // The list's page flag and title are saved before drawing, because RedrawListScreen needs them
  // after the help picture ends.
  const u8 pageFlag = w.pageFlag;
  const u32 title = w.listTitle;
  g_progress.totalForce = SumPlayerForce();
  DrawHeaderBar(g_backBuffer, g_backBuffer, 1);
  DrawRecords(g_backBuffer);
  ResetInput();
  // The list is marked suspended only while the help picture waits for a click or key.
  w.listSuspended = 1;
  if (ShowHelpPicture(g_helpImage, kRecordsHelp, nullptr, nullptr) == -1) return -1;
  w.listSuspended = 0;
  // The records button is set back to normal once the page is gone.
  g_buttons.SetNodeState(g_buttons.Find(kRecordsButton), kButtonNormal);
  PlaySe(16, 0);
  // With no list mode, the window is closed instead of being redrawn; formation mode also reopens
  // the formation.
  if (w.listMode == LIST_NONE) {
    CloseListWindow();
    ResetInput();
    return 0;
  }
  RedrawListScreen(title, pageFlag);
  if (w.listMode == LIST_FORMATION && OpenFormation() == -1) return -1;
  ResetInput();
  return 0;
}
