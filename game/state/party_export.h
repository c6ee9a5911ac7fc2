// The party list of a save slot, written as an HTML page beside the program.
#pragma once

#include <string>

#include "engine/score_list.h"
#include "game/state/records.h"

// The full path of the page written last.
extern char g_exportPath[260];

// Writes the page of slot 0..2 and asks whether to show it: 1 show it, 0 not, -1 failure or the
// program is closing. A path longer than g_exportPath holds is refused with the failure box.
int ExportPartyHtml(int slot);
// Creates the page's folder, copies the logo beside it, builds and writes the page; 0, or -1 after
// the failure box (or the archive's own box when the archive cannot be opened).
int WriteHtmlFile(const std::string& path, int slot);
// Builds the whole page into g_htmlText; 0, or -1 when memory fails.
int BuildPartyHtml(int slot);
// Appends the total line and the table of one list (mode 0 A, 1 B, 2 C).
void AppendPartyTable(const ScoreList& list, int mode, int count, i64 total);
// Fills the copy as list `mode` shows the unit and answers its FORCE there: list C with the weapon,
// lists B and C with the force-up the unit's skills give in battle.
int PrepareListEntry(const UnitRecord& unit, UnitRecord& copy, int mode);
