// The ending scene, entered after the cave's last floor was left with the game cleared.
#pragma once

#include "engine/types.h"

// Scene entry task (id 4, priority 100); 1, or -1.
i32 EnterEndingScene(i32 counter);
