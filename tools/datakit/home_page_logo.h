// The small logo that the party page shows, linked to the maker's home page.
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeHomePageLogo();
