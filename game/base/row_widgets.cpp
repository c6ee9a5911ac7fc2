// The small widgets of list rows.
#include "game/base/row_widgets.h"

#include "engine/ck12.h"
#include "engine/text_draw.h"
#include "game/base/text_widgets.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"

namespace {

// Guards both the icon frame offset and the g_classNames index.
bool IsClass(i32 unitClass) { return unitClass >= 0 && unitClass < kClassNameCount; }

}  // namespace

void DrawPersonalityIcon(const SurfaceDesc& s, i32 x, i32 y, const UnitRecord* unit) {
  if (!unit) return;
  // The knight always gets the hero frame, and a unit without battles gets the untried frame,
  // whatever its personality. Only otherwise is personality checked. Example: personality 2 with 5
  // battles draws frame 206, while personality 4 draws nothing.
  i32 frame = kPersonalityFrame + unit->personality;
  if (unit->unitClass == CLASS_KNIGHT) {
    frame = kHeroPersonalityFrame;
  } else if (unit->battles == 0) {
    frame = kUntriedPersonalityFrame;
  } else if (unit->personality > 3) {
    return;  // unknown personality: no icon rather than a wrong picture
  }
  g_sceneImage.DrawClipped(s, s, x, y, frame);
}

void DrawTeamMarker(const SurfaceDesc& s, i32 y, i32 unitIndex, int highlight) {
  // Index 0 is never a unit here.
  if (unitIndex <= 0 || unitIndex >= kUnitCount) return;
  const UnitRecord& unit = g_units[unitIndex];
  if (unit.name[0] == 0) return;
  // A knocked-out unit shows the down mark even when it is in a team. A living unit with team -1
  // gets no marker.
  if (unit.hp == 0) {
    g_sceneImage.DrawClipped(s, s, 102, y + 2, kDownRowMarkFrame);
  } else if (unit.team != -1) {
    // The highlight bar spans the row: 522 by 19 pixels from x 100.
    if (highlight) CheckerRect(s, 100, y + 2, 522, 19, 91);
    g_sceneImage.DrawClipped(s, s, 102, y + 2, kTeamMarkerFrame);
  }
}

i32 DrawClassIconAndName(const SurfaceDesc& s, i32 x, i32 y, i32 unitClass, const char* name) {
  if (IsClass(unitClass)) g_sceneImage.DrawClipped(s, s, x, y, kClassIconFrame + unitClass);
  // The name goes at x + 68 whether or not an icon was drawn.
  return DrawKanaText(s, x + 68, y + 3, name, 0, 1);
}

i32 DrawClassName(const SurfaceDesc& s, i32 x, i32 y, i32 unitClass, int withIcon) {
  if (!IsClass(unitClass)) return x;
  if (withIcon) {
    g_sceneImage.DrawClipped(s, s, x, y, kClassIconFrame + unitClass);
    // The name moves right by 25 pixels, the icon's width, only when the icon is drawn.
    x += 25;
  }
  return DrawFieldKana(s, x, y + 3, g_classNames[unitClass], 0, 0);
}

void DrawCrest(const SurfaceDesc& s, i32 x, i32 y, i32 crest, int withName) {
  if (crest == 0) {
    DrawAsciiText(s, x - 2, y + 4, "--", 0);
    return;
  }
  if (crest < 0 || crest >= kCrestCount) {
    DrawAsciiText(s, x - 2, y + 4, "??", 0);  // a crest id no table knows (a damaged save)
    return;
  }
  g_sceneImage.DrawClipped(s, s, x, y, kCrestIconFrame + crest);
  if (withName) g_sceneImage.DrawClipped(s, s, x + 25, y, kCrestNameFrame + crest);
}
