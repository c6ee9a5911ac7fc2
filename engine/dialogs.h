// The program's modal dialogs: the start-up OPTION dialog (103), the in-game SYSTEM and NETWORK
// TRADE dialog (104), the message dialog (105), DATA SELECT (108) and the open-file dialog. Each
// centres itself on the screen; the frame loop does not run while one is up.
#pragma once

#include <string>

#include "engine/types.h"

// Dialog 103 on a copy of the byte; afterwards the byte holds the dialog's copy. 1 for OK, else -1.
// Ctrl held on OK asks whether to start in full screen (then the byte has zoom one and full screen).
int ShowOptionDialog(u8* optionsByte);
// The in-game entry from the menu bar: dialog 104 (program/system_dialog.h) and what its answer does
// to the records; 0 go on, 1 a trade ran, -1 end the program. The program's spine defines it.
int RunSystemDialog();
// Dialog 108 with the slot buttons enabled by the mask bits 0x80, 0x40, 0x20: the chosen slot
// 0..2, or -1 (also at once for mask 0).
int ShowDataSelectDialog(u8 enableMask);
// Dialog 105 with the text (code page 932); only OK or the close box end it.
void ShowMessageDialog(const std::string& text);
// The open-file dialog: the filter ("description|pattern|..." with patterns such as "*.dat" or
// "k_index.dat;k_save1.dat"), the starting folder and the title (code page 932). 0 with the path of
// an existing file in outPath (256 bytes), else -1.
int ShowOpenFileDialog(const char* filter, char* outPath, const char* initialFolder, const char* title);
// 0 when the text is 8 to 15 characters of digits and '.', else 1.
int CheckIpAddressText(const char* text);
