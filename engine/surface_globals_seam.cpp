// The owned surfaces, until the drawing code that uses them lands.
#include "engine/surface.h"

Surface g_surfaces[2];
