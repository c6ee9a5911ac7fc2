// Stand-in until the dialogs are built: the options are taken as they are, no slot is chosen.
#include "engine/dialogs.h"

int ShowOptionDialog(u8*) { return 1; }
int ShowDataSelectDialog(u8) { return -1; }
