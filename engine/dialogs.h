// The program's modal dialogs.
#pragma once

#include "engine/types.h"

// Dialog 103 on a copy of the byte; afterwards the byte holds the dialog's copy. 1 for OK, else -1.
int ShowOptionDialog(u8* optionsByte);
// Dialog 108: the chosen slot 0..2, or -1 (also at once for mask 0).
int ShowDataSelectDialog(u8 enableMask);
// 0 when the text is 8 to 15 characters of digits and '.', else 1.
int CheckIpAddressText(const char* text);
