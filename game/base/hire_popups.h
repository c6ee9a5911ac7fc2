// The pictures drawn over the hire and dismiss questions.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"

// The portrait of the name's bearer and the class with its icon in a small box.
void DrawPortraitAndClass(const SurfaceDesc& surface, const char* name, i32 unitClass);
// Draw callbacks of the message window: the offer at the list window's pick, and the unit at its
// sorted-list entry. Both answer 0.
i32 DrawRecruitPopup(i32 counter);
i32 DrawDismissPopup(i32 counter);
