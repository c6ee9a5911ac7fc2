// A floor from entering it to leaving it, apart from the per-tick simulation: building and
// populating it, placing teams and units, gates, map abilities and fog, taking a unit off the
// floor, the dungeon screen's button and the white screen shown when a floor is left.
#pragma once

#include "engine/types.h"

// The floor state before a floor or arena is built: ticks, view flags, map, view list and notice
// cleared, the dungeon and floor set, the view clip, light masks and sound cues reset.
void ResetFloorState(int dungeon, int floor);
// Builds and populates a floor; 0, or -1 when the generator fails.
int EnterFloor(int dungeon, int floor);

// Placement, also used by the ranking battle.
void PlaceTeams(int count);
void PlaceTeamAt(int team, int x, int y);
void PlaceAllUnits();

// A dungeon's area state once its boss fight has begun.
constexpr u8 kBossFightBegun = 1;

// Gates, map abilities and fog.
void MarkGateCells(int x, int y);
void UpdateMapAbilities(int abilitiesOnly, int gates);
void RestoreExploredMap(int dungeon, int floor);
void RevealAroundPlayer(int x, int y);

// Takes a unit off the floor for the rest of it.
void RemoveUnitFromFloor(int unitIndex);

// The one dungeon-screen button; 0, or -1 when the button list cannot grow.
int ShowDungeonButton(int variant);
void HideDungeonButton();

// The descent to the next cave floor after the gate dialog; -1 on failure.
int DescendToNextFloor();

// Transition callback: the white screen with its picture; 0.
i32 DrawWhiteScreen(i32 step);
