// The party list of a save slot, written as an HTML page beside the program.
#pragma once

// The full path of the page written last.
extern char g_exportPath[260];

// Writes the page of slot 0..2 and asks whether to show it: 1 show it, 0 not, -1 failure or the
// program is closing.
int ExportPartyHtml(int slot);
