// The small logo that the party page shows, linked to the maker's home page: game II's and game I's.
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeHomePageLogo();
std::vector<u8> MakeGameOneHomePageLogo();
