// The small widgets of list rows: personality icon, team marker, class icon and name, crest.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"

struct UnitRecord;

// The unit lists' rows: the first at y 87, one every 23 pixels.
constexpr i32 kFirstRowY = 87;
constexpr i32 kRowHeight = 23;

// Frames of the base picture these widgets draw.
constexpr int kClassIconFrame = 46;        // + class 0..3
constexpr int kTeamMarkerFrame = 54;
constexpr int kDownRowMarkFrame = 55;      // a knocked-out unit's row
constexpr int kCrestNameFrame = 83;        // + crest 1..14
constexpr int kHeroPersonalityFrame = 203;
constexpr int kPersonalityFrame = 204;     // + personality 0..3
constexpr int kUntriedPersonalityFrame = 208;  // a unit without battles yet
constexpr int kForceMaxFrame = 137;
constexpr int kPortraitFrame = 117;       // + portrait kind

void DrawPersonalityIcon(const SurfaceDesc& s, i32 x, i32 y, const UnitRecord* unit);
// The row's marker: a knocked-out unit's mark, or the team member's marker (on a highlight bar).
void DrawTeamMarker(const SurfaceDesc& s, i32 y, i32 unitIndex, int highlight);
// The class icon at x and the name centred on x + 68; answers the end x of the name. name is a
// terminated text: pass a record's field through FieldText (text_widgets.h has DrawFieldKana).
i32 DrawClassIconAndName(const SurfaceDesc& s, i32 x, i32 y, i32 unitClass, const char* name);
i32 DrawClassName(const SurfaceDesc& s, i32 x, i32 y, i32 unitClass, int withIcon);
// "--" for no crest, else its icon and, withName, its name picture.
void DrawCrest(const SurfaceDesc& s, i32 x, i32 y, i32 crest, int withName);
