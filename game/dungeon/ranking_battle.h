// The ranking battle: a real-time battle against one rival's army on a small generated arena, with
// the company's idle mercenaries formed into reserve squads. It shares the dungeon scene's draw and
// tick tasks and leaves through LeaveDungeonScene.
#pragma once

#include "engine/types.h"
#include "game/dungeon/rival_armies.h"

// The first reserve squad formed for the current ranking battle; 0 when none (not saved).
extern u8 g_firstReserveTeam;

// Scene entry task (id 4, priority 100), queued once a challenge was accepted, with the rival's
// index in g_sceneHandover.floor and the ranking-battle flag of g_progress set; 1 or -1.
i32 EnterRankingBattleScene(i32 counter);
// The battle's tick task (id 5, priority 200): the dungeon scene's tick.
i32 TickRankingBattleScene(i32 counter);

// Builds the arena, the rival's army and the reserve squads, places everyone and counts the fight;
// 0, or -1 when the arena cannot be generated.
int InitRankingBattle(int rival);
// The rival's squads as teams 1..; the number of squads made (at least 1).
int SpawnRivalArmy(int rival);
// One squad: its leader, then count troops drawn from pairA, pairB and pairC (a null one is pairA).
void SpawnRivalTeam(int team, int count, const TroopPair* leader, const TroopPair* pairA, const TroopPair* pairB,
                    const TroopPair* pairC);
// Troop types 10..12 carry the rival's own crest, weapon effect and skills.
void ApplyRivalOverrides(int rival, int unitIndex, int troopType);

// The idle living mercenaries as one reserve squad (fewer than 6) or three; the next free team.
int SplitIntoReserveTeams(int firstTeam);
// Up to count idle mercenaries join the team, which becomes a reserve team of the player's side.
void FormReserveTeam(int team, int count);

// The arena's tile sheet, both heroes' and the hired units' sets and the rivals' troop pictures.
int LoadRankingBattleSprites();
void ReleaseRankingBattleSprites();
