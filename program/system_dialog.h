// Dialog 104, SYSTEM and NETWORK TRADE, and what its answer does (RunSystemDialog, the menu bar's
// entry, is declared in engine/dialogs.h).
#pragma once

#include "engine/types.h"

// Dialog 104 on a copy of the byte (the hero's name becomes the trade's own name first): 1 OK (the
// byte updated), -1 cancelled or the export failed, -2 quit the game, 2 a trade ran, 3 the party
// list was exported and is to be shown.
int ShowSystemDialog(u8* optionsByte);
// What RunSystemDialog does with the dialog's answer and the byte it left.
int ActOnSystemDialogAnswer(int answer, u8 options);

// The partner address typed into dialog 104, shown again when it reopens (at most 16 characters).
extern char g_partnerAddressText[17];
