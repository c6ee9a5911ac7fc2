// The weapon widgets: a weapon's line in the lists, its wide line with labels, and the classes that
// may use its kind.
#include "engine/ck12.h"
#include "engine/text_draw.h"
#include "game/base/text_widgets.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"
#include "game/state/unit_slots.h"

// A null or unnamed weapon draws nothing. Each piece starts at the x the previous one returned,
// with 4 extra pixels after each separator.
void DrawWeaponLine(const SurfaceDesc& s, i32 x, i32 y, const WeaponRecord* weapon) {
  if (!weapon || !IsNamed(*weapon)) return;
  DrawFieldKana(s, x + 60, y + 3, weapon->name, 0, 1);
  i32 end = DrawNumber(s, x + 154, y + 5, weapon->attack, 0, 2, 0);
  end = DrawAsciiText(s, end, y + 5, ":", 0) + 4;
  end = DrawNumber(s, end, y + 5, weapon->hit, 0, 0, 0);
  end = DrawAsciiText(s, end, y + 5, "%:", 0) + 4;
  DrawEffectName(s, end, y + 5, weapon, 0);
}

// With compact set, the line ends with "%" after the hit value, and the effect name is left out.
void DrawWeaponLineWide(const SurfaceDesc& s, i32 x, i32 y, const WeaponRecord* weapon, int compact) {
  if (!weapon || !IsNamed(*weapon)) return;
  x = DrawFieldKana(s, x, y + 3, weapon->name, 0, 0);
  x = DrawAttackLabelIcon(s, x + 16, y);
  x = DrawNumber(s, x, y + 5, weapon->attack, 2, 0, 0);
  x = DrawHitLabelIcon(s, x, y);
  x = DrawNumber(s, x, y + 5, weapon->hit, 2, 0, 0);
  if (compact) {
    DrawAsciiText(s, x, y + 5, "%", 0);
    return;
  }
  x = DrawAsciiText(s, x, y + 5, "%:", 0) + 4;
  DrawEffectName(s, x, y + 5, weapon, 2);
}

// The small frame is drawn even for an out-of-range kind. Classes 0 to 3 then fill a 2-by-2 grid,
// 12 pixels across and 10 down, and only classes allowed to use the kind get an icon.
void DrawWeaponClassIcons(const SurfaceDesc& s, i32 x, i32 y, i32 weaponKind) {
  FrameRect(s, x + 5, y + 5, 14, 14, 216);
  if (weaponKind < 0 || weaponKind >= kWeaponKindCount) return;
  const i32 places[4][2] = {{x, y}, {x + 12, y}, {x, y + 10}, {x + 12, y + 10}};
  for (int c = 0; c < 4; ++c) {
    if (CanClassUseWeaponKind(c, weaponKind)) {
      g_sceneImage.DrawClipped(s, s, places[c][0], places[c][1], kClassSmallIconFrame + c);
    }
  }
}
