// Game I's additions to the base: commands locked in the first turns with their menu marks, the
// pictures that announce the turns in which they open, and the state of the three dungeons.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"
#include "game/dungeon/all_dungeons_cleared.h"

// True while list mode `mode` is locked in the phase and turn.
bool IsListModeLocked(u8 mode, u8 phase, u16 turn);
// The refusal of a locked command: message picture 20 over the base, then the list window closed;
// 0, or -1.
int RefuseLockedCommand();
// The lock mark of menu-bar position `row`: with highlight the shadow drawn under the entry, else
// the mark drawn over it.
void DrawMenuHintMark(const SurfaceDesc& surface, i32 x, i32 row, int highlight);
// Marks every locked entry of the menu row: under the entries (highlight 1) or over them (0).
void DrawLockMarks(const SurfaceDesc& surface, int highlight);
// On the return to the base at the start of turns 3, 5, 10 and 15 the turn's picture waits for a
// click; the list opened next (tab, a command button) may change. 0, or -1.
int ShowTurnEventPicture(u16 turn, u16* tab);
// The phase-3 map's pictures, drawn on the surface (with checker, once more through the checker).
void DrawTutorialBackdrop(const SurfaceDesc& surface, int checker);
