// Font pictures rendered from the TrueType font, in the glyph layouts the text drawing expects.
// Every frame of a sheet has the size of frame 0, and no ink uses colour 0.
#pragma once

#include <vector>

#include "engine/types.h"

// Digits: four variants of 12 frames (0 to 9, plus, minus).
std::vector<u8> MakeDigitsFont();
// Latin: A to Z, a to z, then the symbols !%&'()=[]?/+-.:_ (68 frames).
std::vector<u8> MakeLatinFont();
// The same letters smaller and raised, for captions that stand above a box (the rename screen's
// "Class" at y 150 over a box whose top edge is at 156): the ink ends 4 rows below the caption's y
// and keeps to the middle of each letter's place in the Latin font, whose widths space the text.
std::vector<u8> MakeLatinCaptionFont();
// Katakana: 87 glyphs (ァ to ヴ by trail byte - 0x40, then ー and ・).
std::vector<u8> MakeKanaFont();
// The dungeon's katakana: the 87 glyphs, then the same greyed.
std::vector<u8> MakeDungeonKanaFont();
