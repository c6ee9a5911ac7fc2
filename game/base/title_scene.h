#pragma once

#include "engine/types.h"

// The title scene's set-up task (frame task 4).
i32 EnterTitleScene(i32 counter);
