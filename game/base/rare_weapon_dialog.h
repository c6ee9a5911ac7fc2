// The tools edition's rare-weapon dialog: a chosen rare weapon goes into the armoury.
#pragma once

#include "engine/types.h"

// How many rare weapons the dialog may still hand out in this run of it.
extern u8 g_rareWeaponCount;

// Modal; its answer is not examined by the base. 0, or -1 when the program is to quit.
int ShowRareWeaponDialog();
