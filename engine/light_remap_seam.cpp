// Stand-in until the colour tables are built at start-up: all tables map to colour 0.
#include "engine/light_remap.h"

u8 g_lightRemap[kLightLevels][256];
