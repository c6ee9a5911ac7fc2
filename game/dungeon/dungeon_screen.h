// The dungeon and ranking-battle screen: one frame of the lit isometric view in three passes, the
// minimaps, the HUD with its panels, and the hover state that picks the unit under the mouse.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"
#include "game/dungeon/lighting.h"
#include "game/state/records.h"

// The map view's drawing target: the screen's pixels, 640 x 382 from the top-left corner.
extern SurfaceDesc g_mapViewClip;

// Pulses written by the tick task: 0..5..0 and 0..10..0 over the frame ticks.
extern u8 g_pulse5;
extern u8 g_pulse10;
// The unit under the mouse this frame (0 none), the last one kept for a while, and where it stood.
extern u8 g_hoveredUnit;
extern u8 g_stickyUnit;
extern u8 g_stickyTimer;
extern i16 g_hoverScreenX;
extern i16 g_hoverScreenY;
extern u8 g_showAllHpBars;
// Set once the dungeon scene has finished its set-up; the unit panel is drawn only then.
extern u8 g_dungeonSceneReady;
// The scene picture's frame that ShowPicture shows.
extern u8 g_pictureIndex;

// Fixed places of the HUD and the view.
constexpr int kMapViewHeight = 382;
constexpr int kViewCentreX = 256;  // the centre unit's cell, relative to the view's offset
constexpr int kViewCentreY = 127;

// The unit state names by UnitState.
extern const char* const g_stateNames[10];

// One frame centred on the unit: light, view list, the three passes, minimap and HUD; 0.
int DrawDungeonFrame(const SurfaceDesc& surface, int unitIndex);
void DrawDungeonView(const SurfaceDesc& surface, int offsetX, int offsetY, const ViewEntry* list);
void DrawBlindView(const SurfaceDesc& surface, const ViewEntry* list, int unitIndex);
void DrawUnitSprite(const SurfaceDesc& surface, int x, int y, const ViewEntry& entry, const u8* table);
void DrawUnitHpBar(const SurfaceDesc& surface, int x, int y, const UnitRecord& unit);
void ClearViewArea(const SurfaceDesc& surface, u8 colour);

// Hovering.
void UpdateShowAllBars();
void UpdateHoveredUnit();
int HitTestTeamSlot(int x, int y);
void HoverUnitOnMap(const SurfaceDesc& surface, int unitIndex, int x, int y);
void DrawHoveredName(const SurfaceDesc& surface);
void DrawTreasureLabel(const SurfaceDesc& surface, int x, int y);

// Minimaps, drawn at the upper right, unclipped.
void DrawMiniMapSmall(const SurfaceDesc& surface);
void DrawMiniMapLarge(const SurfaceDesc& surface);

// The HUD and its panels.
void DrawHud(const SurfaceDesc& surface);
void DrawUnitInfoPanel(const SurfaceDesc& surface, const UnitRecord& unit);
void DrawSkillPanel(const SurfaceDesc& surface, const UnitRecord& unit);
void DrawTreasureNotice(const SurfaceDesc& surface);
void DrawStageClearBanner(const SurfaceDesc& surface, int blink);
void DrawPanel(const SurfaceDesc& surface, int x, int y, int w, int h, u8 outer, u8 inner, const u8* table);
