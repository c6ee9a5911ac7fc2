// Whether the three dungeons of game I are all cleared: 1 when their area states are all 2, else 0.
#pragma once

int AreAllDungeonsCleared();
