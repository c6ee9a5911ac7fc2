// The HUD over and below the map view: the background with the dungeon button and the order, the
// area panel, the team's FORCE, the twelve member slots with their gauges, the hovered unit's panels,
// the treasure notice and the stage-clear banner.
#include <algorithm>
#include <string>

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/colour_tables.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/text_draw.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_tables.h"
#include "game/state/gauge.h"
#include "game/state/teams.h"

namespace {

// Index of the ranking battle's arena among GameText's area names.
constexpr int kRankingArena = 4;

// Entries 0 to 4 are area names; 5 and 6 are the long-attack names, which DrawSkillPanel reaches
// as 4 plus its long-attack number.
const std::string& GameText(int which) {
  static const std::string texts[] = {
      Cp932("リナーク"),   Cp932("フューリエン"),     Cp932("カーリアス"),       Cp932("ドルム洞窟"),
      Cp932("コロシアム"), Cp932("ソリッドフレイム"), Cp932("ライトニングボム"),
  };
  return texts[which];
}

// Clamping keeps the index among the area names: above 4 gives entry 4, below 0 gives entry 0.
const char* AreaName(int index) { return GameText(std::clamp(index, 0, 4)).c_str(); }

// Outside a ranking battle, a dungeon's last floor with area state 1 reads HIDDEN. Otherwise each
// piece starts at the x the previous draw returned: the name, then R or B, then the floor plus
// one, so floor 0 shows B1.
void DrawAreaPanel(const SurfaceDesc& s) {
  const DungeonState& d = g_dungeonState;
  DrawPanel(s, 2, 351, 112, 18, 102, 16, g_lightRemap[4]);
  const bool ranking = g_progress.rankingBattle != 0;
  const int dungeon = d.dungeon % kDungeonCount;
  if (!ranking && d.floor == g_lastFloor[dungeon] && g_progress.areaState[dungeon] == 1) {
    DrawAsciiText(s, 6, 354, "- HIDDEN -", 0);
    return;
  }
  const i32 after = DrawKanaText(s, 40, 352, AreaName(ranking ? kRankingArena : dungeon), 0, 1);
  const i32 x = DrawAsciiText(s, after + 6, 354, ranking ? "R" : "B", 0);
  DrawNumber(s, x, 354, d.floor + 1, 0, 0, 0);
}

// Same geometry as HitTestTeamSlot. The highlight shows only while the sticky timer sits at its
// full 32, that is, while the mouse is on the unit. An escaped unit keeps just its name and the
// escaped state.
void DrawMemberSlot(const SurfaceDesc& s, int slot, const UnitRecord& u, int unitIndex) {
  const int x = 4 + 106 * (slot % 6);
  const int y = slot < 6 ? 386 : 430;
  const bool escaped = u.state == UNIT_ESCAPED;
  if (!escaped) {
    g_sceneImage.DrawClipped(s, s, x, y, 14 + u.unitClass % 4);
    if (unitIndex == g_hoveredUnit && g_stickyTimer == 32)
      g_sceneImage.DrawRemapped(s, s, x, y, 18, g_lightRemap[g_pulse10 % kLightLevels]);
  }
  DrawPanel(s, x + 6, y + 8, 88, 18, 21, 16, g_lightRemap[5]);
  DrawKanaText(s, x + 50, y + 8, u.name, u.hp == 0 ? 1 : 0, 1);
  if (escaped) {
    DrawAsciiText(s, x + 17, y + 27, g_stateNames[UNIT_ESCAPED], 0);
    return;
  }
  FrameRect(s, x + 18, y + 30, 76, 6, 16);
  // At 50 HP or more the rest colour pulses 81 up to 91 and back; below that it cycles from 92
  // down to 83 with the frame count.
  const u8 rest = u.hp >= 50 ? static_cast<u8>(81 + g_pulse10) : static_cast<u8>(92 - g_framesRun % 10);
  DrawGauge(s, Rect{x + 18, y + 30, 74, 4}, u.hp, kMaxHp, 38, rest, 53);
  // The state word blinks: it shows while g_pulse5 is 0 to 3 and hides at 4 and 5.
  if (u.state != UNIT_GOOD && g_pulse5 <= 3) DrawAsciiText(s, x + 18, y + 30, g_stateNames[u.state % 10], 0);
}

}  // namespace

// The first game says a unit that left the floor has returned.
#if KESTREL_GAME == 1
constexpr const char* kLeftFloorName = "RETURNED";
#else
constexpr const char* kLeftFloorName = "ESCAPED";
#endif
// Indexed by state modulo 10; states 5 to 7 all read ForceUP, and 9 is the left-floor word.
const char* const g_stateNames[10] = {" Good",   " ",       " Poison", " Freeze", " Blind",
                                      "ForceUP", "ForceUP", "ForceUP", " Sleep",  kLeftFloorName};

// The interior is remapped through the table, then the inner frame is drawn one pixel right and
// down, then the outer frame at x, y, which is drawn last so it wins where they overlap.
void DrawPanel(const SurfaceDesc& s, int x, int y, int w, int h, u8 outer, u8 inner, const u8* table) {
  RemapRect(s, x + 2, y + 2, w - 3, h - 3, table);
  FrameRect(s, x + 1, y + 1, w, h, inner);
  FrameRect(s, x, y, w, h, outer);
}

void DrawStageClearBanner(const SurfaceDesc& s, int b) {
  // b is the 0..5 pulse; it shifts both frame colours so the banner throbs.
  DrawPanel(s, 8, 8, 124, 20, static_cast<u8>(40 + b), static_cast<u8>(18 + b), g_tintTables[1]);
  DrawAsciiText(s, 12, 12, "STAGE CLEAR!", 0);
}

// Draw order sets the layering: background and buttons first, the banner last and on top. The
// order picture and its neighbour are left out once the stage is cleared.
void DrawHud(const SurfaceDesc& s) {
  const DungeonState& d = g_dungeonState;
  const TeamRecord& team = g_teams[g_playerTeam];
  g_sceneImage.Draw(s, 0, 0, 0);
  g_buttons.DrawAll();
  if ((d.viewFlags & VIEW_STAGE_CLEARED) == 0) {
    g_sceneImage.DrawClipped(s, s, 577, 340, 26);
    g_sceneImage.DrawClipped(s, s, 536, 356, 29 + team.order % 3);
  }
  if (d.noticeTimer != 0) DrawTreasureNotice(s);
  // The enemy total adds every team whose side differs from the player team's; it is hidden while
  // the stage is clearing or cleared.
  if ((d.viewFlags & VIEW_ENEMY_FORCE) != 0 && (d.viewFlags & (VIEW_STAGE_CLEARING | VIEW_STAGE_CLEARED)) == 0) {
    u32 sum = 0;
    for (const TeamRecord& t : g_teams)
      if (t.side != team.side) sum += t.force;
    const i32 x = DrawAsciiText(s, 440, 1, "Enemy T-FORCE=", 0);
    DrawNumber(s, x, 1, static_cast<i32>(sum), 2, 0, 0);
  }
  DrawAreaPanel(s);
  DrawNumber(s, 62, 371, static_cast<i32>(team.force), 1, 0, 0);
  if (g_hoveredUnit != 0 && g_units[g_hoveredUnit].state != UNIT_ESCAPED) DrawUnitInfoPanel(s, g_units[g_hoveredUnit]);
  for (int i = 0; i < kPlayerTeamMembers; ++i) {
    const u16 m = team.members[i];
    if (m == 0 || m >= kUnitCount || g_units[m].name[0] == 0) continue;
    DrawMemberSlot(s, i, g_units[m], m);
  }
  if (d.viewFlags & VIEW_STAGE_CLEARED) DrawStageClearBanner(s, g_pulse5);
}

void DrawUnitInfoPanel(const SurfaceDesc& s, const UnitRecord& u) {
  // A ranking battle sets no scene flag of its own; its panel shows in every battle.
  if (g_dungeonSceneReady == 0 && g_progress.rankingBattle == 0) return;
  const bool same = IsSameSide(&u, &g_units[kHeroUnit]) != 0;
  const bool full = (g_dungeonState.viewFlags & VIEW_ENEMY_FORCE) != 0 || same;
#if KESTREL_GAME == 1
  // Game I has no short form: another side's unit shows only with its force in view.
  if (!full) return;
#endif
  // Height is 135 full or 55 short, plus 22 with a picture. Full with a picture gives 157, y 180
  // to 336, with its picture at 314. The outline is 61 for the hero, 39 for an ally and 90 for
  // anyone else.
  int h = full ? 135 : 55;
  const bool picture = u.unitClass != CLASS_MONSTER && (u.unitClass == CLASS_KNIGHT || u.battles > 0);
  if (picture) h += 22;
  const u8 outline = &u == &g_units[kHeroUnit] ? 61 : (same ? 39 : 90);
  RemapRect(s, 508, 180, 130, h, g_lightRemap[4]);
  if (picture) g_sceneImage.DrawClipped(s, s, 508, full ? 314 : 234, u.unitClass == 0 ? 19 : 20 + u.personality % 4);
  FrameRect(s, 508, 180, 130, h, 16);
  FrameRect(s, 507, 179, 130, h, outline);
  DrawPanel(s, 509, 181, 126, 18, 21, 16, g_lightRemap[5]);
  // The level box sits above the panel only for another side's unit and shows level plus one.
  if (!same) {
    FrameRect(s, 508, 166, 53, 15, 16);
    FrameRect(s, 507, 165, 53, 15, outline);
    const i32 x = DrawAsciiText(s, 508, 166, "Lv.", 0);
    DrawNumber(s, x, 166, u.level + 1, 1, 0, 0);
  }
  DrawKanaText(s, 572, 182, u.name, 0, 1);
  DrawNumber(s, DrawAsciiText(s, 512, 200, "FORCE: ", 0), 200, u.force, 1, 0, 0);
  if (full) {
    const i32 x = DrawAsciiText(s, 512, 214, "HP: ", 0);
    int percent = u.hp * 100 / kMaxHp;
    // Integer division can round a small HP to 0%, so a living unit is raised to at least 1%.
    if (u.hp > 0) percent = std::max(percent, 1);
    DrawAsciiText(s, DrawNumber(s, x, 214, percent, u.hp >= 100 ? 3 : 2, 0, 0), 214, "%", 0);
  }
  const int stateY = full ? 232 : 218;
  DrawAsciiText(s, DrawAsciiText(s, 512, stateY, "STATE:", 0), stateY, g_stateNames[u.state % 10], 0);
  if (!full) return;
  DrawNumber(s, DrawAsciiText(s, 512, 250, "ATK: ", 0), 250, u.totalAttack, 0, 0, 0);
  const i32 hit = DrawNumber(s, DrawAsciiText(s, 512, 264, "HIT: ", 0), 264, std::max<int>(u.totalHit, 1), 0, 0, 0);
  DrawAsciiText(s, hit, 264, "%", 0);
  DrawNumber(s, DrawAsciiText(s, 512, 280, "DEF: ", 0), 280, u.totalDefence, 0, 0, 0);
  DrawNumber(s, DrawAsciiText(s, 512, 296, "SPD: ", 0), 296, u.totalSpeed, 0, 0, 0);
  const bool right = (g_inputKeys & kInRight) != 0, ctrl = (g_inputKeys & kInCtrl) != 0;
  const bool shift = (g_inputKeys & kInShift) != 0;
  // Right or Ctrl without Shift opens the skill panel; whenever Ctrl is held, the mouse must also
  // still be on the unit, meaning the timer is above 31.
  if ((right || ctrl) && !shift && (!ctrl || g_stickyTimer > 31)) DrawSkillPanel(s, u);
}

// Rows stack 23 pixels apart from y 218: the crest picture is crest minus 1, skills are 13 plus
// their number, the weapon effect is 40 plus its number, then comes the long-attack line. The
// arrow avoid figure is five times the field, coloured 3 above zero and 2 below.
void DrawSkillPanel(const SurfaceDesc& s, const UnitRecord& u) {
  const int crest = u.crest;
  const int skill1 = u.skill1, skill2 = u.skill2;
  const int effect = u.weapon.effect;
  // Attack types from ATTACK_SOLID_FLAME up count as long attacks, numbered attack type minus one;
  // lower types give 0.
  const int longAttack = u.attackType >= ATTACK_SOLID_FLAME ? u.attackType - 1 : 0;
  DrawPanel(s, 106, 214, 400, 100, 103, 16, g_lightRemap[5]);
  DrawPanel(s, 106, 200, 104, 15, 106, 16, g_lightRemap[6]);
  DrawAsciiText(s, 108, 201, "SKILL DATA", 0);
  DrawPanel(s, 334, 313, 172, 16, 102, 16, g_lightRemap[6]);
  const i32 after = DrawAsciiText(s, 336, 314, " AVOID ARROW:", 0);
  const int avoid = u.arrowAvoid * 5;
  DrawNumber(s, after + 18, 314, avoid, avoid > 0 ? 3 : (avoid < 0 ? 2 : 0), 1, 1);
  if (crest == 0 && skill1 <= 0 && skill2 <= 0 && effect == 0 && longAttack == 0) {
    DrawAsciiText(s, 252, 256, "- NO SKILL -", 0);
    return;
  }
  int y = 218;
  if (crest != 0) {
    g_helpImage.DrawClipped(s, s, 110, y, crest - 1);
    y = 241;
  }
  if (skill1 > 0) g_helpImage.DrawClipped(s, s, 110, y, skill1 + 13), y += 23;
  if (skill2 > 0) g_helpImage.DrawClipped(s, s, 110, y, skill2 + 13), y += 23;
  if (effect != 0) g_helpImage.DrawClipped(s, s, 110, y, effect + 40), y += 23;
  if (longAttack != 0) {
    const i32 x = DrawAsciiText(s, 114, y + 4, "LONG ATTACK = ", 0);
    DrawKanaText(s, x, y + 2, GameText(4 + longAttack).c_str(), 0, 0);
  }
}

// Kind 0 names the receiving unit, then the weapon, with pictures between. Any other kind shows
// one picture: 65 for kind 2 with the name at x 230, else 64 with the name at 188. The weapon
// index wraps by the loot bag size.
void DrawTreasureNotice(const SurfaceDesc& s) {
  const DungeonState& d = g_dungeonState;
  DrawPanel(s, 124, 342, 392, 23, 107, 16, g_lightRemap[5]);
  const WeaponRecord& w = g_lootBag[d.noticeWeapon % kLootBagSize];
  if (d.noticeKind == 0) {
    const i32 x = DrawKanaText(s, 130, 346, g_units[d.noticeUnit].name, 0, 0);
    g_sceneImage.DrawClipped(s, s, x + 4, 343, 63);
    const i32 end = DrawKanaText(s, x + 4 + 32, 346, w.name, 0, 0);
    g_sceneImage.DrawClipped(s, s, end, 343, 66);
  } else {
    const bool orb = d.noticeKind == 2;
    g_sceneImage.DrawClipped(s, s, 126, 343, orb ? 65 : 64);
    const i32 end = DrawKanaText(s, orb ? 230 : 188, 346, w.name, 0, 0);
    g_sceneImage.DrawClipped(s, s, end, 343, 67);
  }
}
