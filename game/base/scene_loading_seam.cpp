// Stand-in until the archives' version texts and the fonts are read at start-up.
#include "game/base/scene_loading.h"

int CheckDataVersionsAndLoadFonts() { return 0; }
