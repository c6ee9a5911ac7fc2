// Leaving the base for a ranking battle once the challenge was accepted.
#pragma once

// The title card, the music stopped and the ranking battle's entry queued; 1, 0 when the battle
// cannot be fought, or -1.
int LeaveForRankingBattle();
