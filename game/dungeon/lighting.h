// The light masks and the view list of the dungeon view.
#pragma once

// Completes the hero's and the others' light mask sets (once per floor).
void BuildLightMasks();
// Zeroes the view list and its parity byte.
void ClearViewList();
