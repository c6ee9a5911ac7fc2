// Tooltips of the pointed unit in the help strip, the crest just trained, and the map abilities of
// the player's team.
#include "game/base/help_widgets.h"

#include "engine/ck12.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/base/force_max.h"
#include "game/base/menu_bar.h"
#include "game/base/row_widgets.h"
#include "game/base/text_widgets.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/state/records.h"
#include "game/state/unit_stats.h"

namespace {

// Draws unit tooltips in the help strip and the team's map-ability icons. Tooltip rows start at y
// 380 and step 21 px, and every unit tooltip is skipped while help is showing. DrawShortTooltip
// draws one column set's detail and reports whether it drew anything. The ability icons come from
// the set bits of g_dungeonState.viewFlags, packed left to right.
constexpr int kAbilityFrame = 225;  // of the scene picture; icons 226..229 follow

}  // namespace

void DrawUnitTooltip(const SurfaceDesc& s, const UnitRecord* unit) {
  if (g_listWindow.helpShowing || unit == nullptr) return;
  i32 x = DrawAsciiText(s, 130, 383, "FORCE = ", 0);
  DrawForceBrief(s, x, 380, unit, 1, 1);
  // The FORCE-max mark is drawn at a fixed x of 506 whatever the width of the FORCE line.
  if (IsForceMax(*unit)) g_sceneImage.DrawClipped(s, s, 506, 376, kForceMaxFrame);
  x = DrawAsciiText(s, 130, 404, "SKILL = ", 0);
  DrawSkillName(s, x, 401, unit->skill1, 0);
  DrawSkillName(s, x + 124, 401, GetShownSecondSkill(unit), 0);
  DrawPersonalityIcon(s, x + 250, 401, unit);
  x = DrawAsciiText(s, 130, 425, "WEAPON= ", 0);
  DrawWeaponLine(s, x, 422, &unit->weapon);
  if (unit->crest != 0) DrawCrest(s, 130, 443, unit->crest, 1);
}

int DrawShortTooltip(const SurfaceDesc& s, const UnitRecord* unit, i32 columnSet, i32 line) {
  if (g_listWindow.helpShowing || unit == nullptr) return 0;
  const i32 y = 380 + 21 * line;
  int drew = 0;
  // Column set 0 shows the crest, 1 the skills and 2 the weapon's effect; any other set draws
  // nothing and returns 0.
  switch (columnSet) {
    case 0:
      if (unit->crest != 0) {
        DrawCrest(s, 130, y, unit->crest, 1);
        drew = 1;
      }
      break;
    case 1: {
      if (unit->skill1 > 0) {
        DrawSkillName(s, 128, y, unit->skill1, 1);
        drew = 1;
      }
      const int second = GetShownSecondSkill(unit);
      if (second > 0) {
        // The second skill takes the next line down, at y + 21.
        DrawSkillName(s, 128, y + 21, second, 1);
        drew = 1;
      }
      break;
    }
    case 2:
      if (unit->weapon.effect != 0) {
        DrawEffectWithIcon(s, 130, y, &unit->weapon, 0, 0);
        drew = 1;
      }
      break;
    default:
      break;
  }
  return drew;
}

void ShowTrainedCrest(i32 crest) {
  ClearHelpPanel();
  // The crest goes to the back buffer, not to a surface chosen by the caller.
  DrawCrest(g_backBuffer, 130, 402, crest, 1);
}

void DrawMapAbilityIcons(const SurfaceDesc& s, i32 x, i32 y, int framed) {
  if (framed) {
    g_sceneImage.DrawClipped(s, s, x, y, kAbilityFrame);
    // In framed mode the icons start 214 px right of the frame.
    x += 214;
  }
  const u8 bits = g_dungeonState.viewFlags;
  // Enemy position, treasure position, magic-circle position, enemy force.
  const u8 order[4] = {VIEW_ENEMIES, VIEW_TREASURE, VIEW_MCIRCLE, VIEW_ENEMY_FORCE};
  if ((bits & (VIEW_ENEMIES | VIEW_TREASURE | VIEW_MCIRCLE | VIEW_ENEMY_FORCE)) == 0) {
    DrawAsciiText(s, x + 4, y + 8, "--", 0);
    return;
  }
  for (int k = 0; k < 4; ++k) {
    // Only set bits take a 60 px slot. With treasure and enemy force set, frame 227 is drawn at x
    // and frame 229 at x + 60.
    if ((bits & order[k]) == 0) continue;
    g_sceneImage.DrawClipped(s, s, x, y, kAbilityFrame + 1 + k);
    x += 60;
  }
}

void DrawMapAbilityLine(const SurfaceDesc& s, i32 line) {
  if (g_listWindow.helpShowing) return;
  DrawMapAbilityIcons(s, 128, 21 * (line + 18), 1);
}

void RefreshMapAbilities() { UpdateMapAbilities(1, 0); }
