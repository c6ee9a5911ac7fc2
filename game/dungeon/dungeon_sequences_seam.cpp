// Stand-in until the dungeon screen and scene are built: the sequences show nothing and wait for
// nothing. The stage-clear task ends at once, the gate question is answered No, and the other
// sequences report that they ran.
#include "game/dungeon/dungeon_sequences.h"

i32 PlayStageClearSequence(i32) { return 1; }
int PlayReturnedPlayerSequence() { return 1; }
int AskGateQuestion(int) { return 2; }
int PlayGateLeaving(int) { return 0; }
int PlayBossFightOpening(int) { return 0; }
int PlayBossFightFadeIn() { return 0; }
