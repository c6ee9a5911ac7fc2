// The base's help bank (mati_help): the short explanations the help strip shows for the buttons,
// the header fields, the column tabs, the list modes, the advisor and the result pages.
#pragma once

#include <span>
#include <vector>

#include "engine/types.h"

struct KitHelpText {
  int number;
  const char* text;  // lines separated by '\n'
};

std::vector<u8> MakeBaseHelpPictures();
// The same bank with some pictures' texts replaced (a game of its own says some things otherwise).
std::vector<u8> MakeBaseHelpPicturesWith(std::span<const KitHelpText> replaced);
