// Stand-in until the rare-weapon dialog is built: it opens nothing.
#include "game/base/rare_weapon_dialog.h"

u8 g_rareWeaponCount = 0;

int ShowRareWeaponDialog() { return 0; }
