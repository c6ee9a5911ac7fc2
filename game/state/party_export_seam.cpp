// Stand-in until the party export is built: no page is written.
#include "game/state/party_export.h"

char g_exportPath[260] = {};

int ExportPartyHtml(int) { return -1; }
