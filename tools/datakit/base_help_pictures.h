// The base's help bank (mati_help): the short explanations the help strip shows for the buttons,
// the header fields, the column tabs, the list modes, the advisor and the result pages.
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeBaseHelpPictures();
