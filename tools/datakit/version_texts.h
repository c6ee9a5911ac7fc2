// The data version texts: two decimal numbers, the first the data version 4.
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeVersionText();
