// The record through which the scenes hand over to each other, and the scene entries that a battle
// hands back to; the base's scenes define those entries.
#pragma once

#include "engine/types.h"

// Why EnterBaseScene runs, and what a battle or the name entry hands back to the base.
struct SceneHandover {
  u8 entryCode = 0;        // 0 new game, 1 back from renaming, 3 game loaded, 4 back from a battle
  u8 heroChoice = 0;       // hero 0 or 1 of a new game
  char enteredName[14] = {};  // CP932, NUL-terminated, at most 12 bytes
  u8 namedUnit = 0;        // unit whose name is being changed
  u8 dungeon = 0;          // 3 the cave; 0 a ranking battle
  u16 floor = 0;           // floor, or the challenged rival's index
  u8 outcome = 0;          // 0 left, 1 floor cleared, 2 hero down
};
extern SceneHandover g_sceneHandover;

enum SceneEntryCode : u8 {
  ENTRY_NEW_GAME = 0,
  ENTRY_RENAMED = 1,
  ENTRY_LOADED = 3,
  ENTRY_FROM_BATTLE = 4,
};

// Scene entry tasks (id 4, priority 100): the base's, and the ending's; 1, or -1.
i32 EnterBaseScene(i32 counter);
i32 EnterEndingScene(i32 counter);
