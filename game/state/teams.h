// Team membership (a unit's team byte and slot bits and the team's member word are kept together),
// sides and opponents.
#pragma once

#include "game/state/records.h"

// The side of the monsters' and the rivals' teams.
constexpr u8 kEnemySide = 2;

// The lowest empty member slot (12 for the player's team, 16 for others); 0, or -1 when full.
int AddToTeam(int team, int unitIndex);
void RemoveFromTeam(int unitIndex);
// Every member of every other team leaves its team.
void ClearOtherTeams(int team);
// Members in slots first..last lose their formation offsets and leave the team.
void ClearTeamSlots(int team, int first, int last);
// The unit's member slot, or -1 when it is in no team.
int GetTeamSlot(int unitIndex);
int CountTeamMembers(int team);
// 1 when both units are given, named and in teams of the same side. A unit in no team has no side.
int IsSameSide(const UnitRecord* a, const UnitRecord* b);
// The side of the unit's team; -1 for a unit in no team.
int GetUnitSide(int unitIndex);
// Members not escaped of the teams with a leader whose side differs from the team's side.
int CountOpposingUnits(int team);
