// Game II's ending pictures: the frame drawn over everything, the background, the last picture and
// the tall staff roll.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/types.h"
#include "tools/datakit/kit_picture.h"

// The staff roll's height: taller than the screen, as the roll scrolls it through.
constexpr int kKitStaffRollHeight = 1560;

std::vector<u8> MakeEndingPictures();

// Shared by both games' endings.
// The frame drawn over the roll: bands of one colour above and below the roll's window (rows
// 21..451) with gold rules, the title in the top band; open in the middle.
KitFrame KitEndingFrame(int bandColour, std::string_view title);
// One line of a staff roll: rows above its baseline from the previous line, text, size, ink ramp.
struct KitRollLine {
  int gap;
  const char* text;
  int size;
  int ramp;
};
// A caption band standing on row `bottom`: a panel of one colour framed by a gold rule and a darker
// inner rule, its lines centred, `lineGap` rows apart.
struct KitCaptionLook {
  int left, width, bottom, lineGap, fill, innerRule;
};
void KitCaption(KitFrame& f, const KitCaptionLook& look, std::initializer_list<const char*> lines);
// A staff roll of the given height, clear around its centred lines so the background shows through.
KitFrame KitStaffRoll(int height, std::span<const KitRollLine> lines);
