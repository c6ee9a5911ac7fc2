// Whether the three dungeons of game I are all cleared (their area states are all 2).
#pragma once

bool AreAllDungeonsCleared();
