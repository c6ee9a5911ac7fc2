// The full-screen, blocking sequences of a floor: the stage clear, the hero's fall, the gate question
// and leaving the floor, the boss fight's title card and fade-in, the full-screen pictures and the
// dungeon ending. They draw and wait with their own frame loops.
#pragma once

#include "engine/types.h"

// The stage-clear frame task (id kTaskStageClear, priority 20): 0 running, 1 done, -1 fatal.
i32 PlayStageClearSequence(i32 counter);
// After the hero fell: the fall, the fade and leaving the scene; 1, or -1.
int PlayReturnedPlayerSequence();
// The gate's Yes/No question with its picture: 1 Yes, 2 No, or -1.
int AskGateQuestion(int picture);
// Leaving the floor by the gate: the title card, the fade to white and leaving the scene; 0 or -1.
int PlayGateLeaving(int afterClear);
// Before the boss floor is rebuilt: the title card (of dungeon titleDungeon, -1 for none), the wait
// and the melt; 0 or -1.
int PlayBossFightOpening(int titleDungeon);
// The rebuilt floor fades in; 0 or -1.
int PlayBossFightFadeIn();
// A scene picture faded in, shown for ms (or until a key) and faded out; 0 or -1.
int ShowPicture(int picture, u32 ms);
// Fade callback: the picture of g_pictureIndex; 0.
i32 DrawFullScreenPicture(i32 step);
// The three closing pictures after the dungeon's last floor, then leaving the scene; 0 or -1.
int PlayDungeonEnding(int dungeon);
