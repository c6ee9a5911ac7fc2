#pragma once

#include "engine/types.h"

// Reads k_opt.sys (3 when it is missing, written at once) and answers the byte.
u8 LoadOptions();
// Sets the options byte and writes k_opt.sys.
void SaveOptions(u8 options);
