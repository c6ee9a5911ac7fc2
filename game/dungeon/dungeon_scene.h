// The dungeon scene: the frame tasks around one expedition floor. The set-up builds the floor and
// loads its pictures, sprites and music; the draw task draws the view; the tick task reads the
// player's input and steps the simulation; leaving books the expedition and hands over to the base
// or the ending. The scene runs at a frame interval of 62 ms.
#pragma once

#include "engine/types.h"

constexpr u16 kDungeonFrameInterval = 62;

// 1 once the first-visit help has been shown in this run.
extern u8 g_dungeonHelpShown;

// The floor's button, a wait of up to 2 s, then a melt to black with the floor's palette applied:
// the common start of every way onto a floor; 0 or -1.
int MeltIntoFloor();
// Scene entry task (id 4, priority 100), with g_sceneHandover holding the dungeon and floor; 1 or -1.
i32 EnterDungeonScene(i32 counter);
// Draw task (id 4, priority 100) and fade callback; 0.
i32 DrawDungeonScene(i32 counter);
// Tick task (id 5, priority 200): 0 stay, 1 the scene is over, -1 fatal.
i32 TickDungeonScene(i32 counter);
// Books the floor, hands over and queues the next scene; with removeTick the tick task goes too.
// 0 or -1.
int LeaveDungeonScene(int removeTick);
#if KESTREL_GAME == 1
// The dungeon's tile sheet, the team's sprite sets and the floor's monsters from data2.qz7, after
// every set is released; 0 or -1.
int LoadDungeonSprites(int dungeon, int floor);
// The floor's music: the dungeon's own track once the floor was cleared, else by the floor.
void PlayFloorBgm(int dungeon, int floor);
// The track PlayFloorBgm starts.
int FloorBgmTrack(int dungeon, int floor);
#else
// The floor's tile sheet and the team's and monsters' sprite sets from data2.qz7; 0 or -1.
int LoadDungeonSprites(int monsterDungeon, int tileset, int floor, int releaseFirst);
void PlayFloorBgm(int tileset, int floor);
#endif
void ReleaseSpriteSets();
