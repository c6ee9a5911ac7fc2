// The picture sheet of the hero choice and the name entry (select): backgrounds, headers and help
// bars, the hero pictures and plates, the animated figure with its flashes, the kana panel and the
// name entry's buttons. Game I's sheet is drawn in night blue where game II's is green.
#pragma once

#include <vector>

#include "engine/types.h"
#include "tools/datakit/kit_picture.h"

std::vector<u8> MakeSelectSheet();
std::vector<u8> MakeSelectSheetGameOne();

// The name entry's frames of the sheet.
KitFrame KanaPanelFrame();                // 10: the two blocks of kana with their letters
KitFrame NameEntryHeaderFrame(int ramp);  // 11: the header and the field under the typed name
KitFrame NameEntryHelpBar(int ramp);      // 12
KitFrame KanaButtonFrame();               // 13: clear, with a highlight under the mouse
