// Stand-in until the archives' version texts, the fonts and the scene pictures are read.
#include "game/base/scene_loading.h"

int CheckDataVersionsAndLoadFonts() { return 0; }
int ReloadBaseCursor() { return 0; }
