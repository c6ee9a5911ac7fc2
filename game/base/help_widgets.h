// Help pictures, the tutorial, the base's context help bar, tooltips and the map abilities of the
// player's team. The small row widgets are in row_widgets.h.
#pragma once

#include "engine/strings.h"
#include "engine/surface.h"
#include "engine/types.h"
#include "game/base/map_abilities.h"

class CK12;
struct UnitRecord;

// Called once a frame while a help page waits; answers 0, or -1.
using HelpFrameCallback = i32 (*)(i32 frame);

// Frames of the base help bank (g_helpImage) named by the base's code.
constexpr int kHelpUnitDetail = 35;
constexpr int kHelpFirstTurn = 45;

// Fixed places of the base screen.
constexpr Rect kAdvisorBox{10, 330, 84, 140};
constexpr Rect kCavePlace{516, 120, 72, 38};
#if KESTREL_GAME == 1
// The map places of dungeons 0, 1 and 2 in phase 3.
constexpr Rect kDungeonPlaces[3] = {{353, 189, 72, 38}, {443, 153, 72, 38}, {182, 261, 72, 38}};
#endif

void DrawHelpPicture(const CK12& image, const SurfaceDesc& surface, i32 picture, int hidden);
// Blocking help page that waits for a click; text (code page 932 katakana, or nullptr) is written
// over it. 0 or -1.
int ShowHelpPicture(const CK12& image, i32 picture, HelpFrameCallback callback, const char* text);
// One frame of a help page; closing hides the picture and shrinks the click marker. 0 or -1.
int DrawHelpPictureFrame(const CK12& image, i32 picture, const char* text, int closing, HelpFrameCallback callback,
                         i32* counter);
int ShowTutorial(i32 set);
// The blinking frame around menu-bar entry `entry`.
void DrawRowBlink(i32 frame, i32 entry);
// A help-page callback that blinks menu entry 1; answers 0.
i32 BlinkRowOne(i32 frame);
// The map place under the pointer in phase 3 with no list open: game I's dungeons 1..3, game II's
// cave 4; else 0. With drawFrame the place is framed.
i32 HitTestMapPlace(int drawFrame);
void DrawHelpBar(const SurfaceDesc& surface, i32 state);

// Tooltips of a unit in the help strip; DrawShortTooltip answers 1 when it drew something.
void DrawUnitTooltip(const SurfaceDesc& surface, const UnitRecord* unit);
int DrawShortTooltip(const SurfaceDesc& surface, const UnitRecord* unit, i32 columnSet, i32 line);
// The crest just trained, in the help panel of the back buffer.
void ShowTrainedCrest(i32 crest);

// The map abilities of the player's team (RefreshMapAbilities is declared in map_abilities.h).
void DrawMapAbilityIcons(const SurfaceDesc& surface, i32 x, i32 y, int framed);
void DrawMapAbilityLine(const SurfaceDesc& surface, i32 line);
