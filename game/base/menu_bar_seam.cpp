// Stand-in until the menu bar is built: commands do nothing.
#include "game/base/menu_bar.h"

// Answers 0 for every button, so callers carry on as after a handled command.
int HandleMenuCommand(u16, int, i32) { return 0; }
int OpenMenuBar(int) { return 0; }
int SlideInMenuBar(const SurfaceDesc&, i32, int) { return 0; }
void DrawMenuBar(const SurfaceDesc&, int) {}
void DrawMenuButtons() {}
void DrawBaseOverlays(const SurfaceDesc&, i32) {}
int CreateSystemButtons() { return 0; }
int ShowColumnTabs() { return 0; }
int ShowPageButtons(i32) { return 0; }
// Answers 0 with no buttons placed, so callers that check for -1 carry on.
int ShowListPage(i32) { return 0; }
void HideListRowButtons() {}
void HidePageButtons() {}
void HideColumnTabs() {}
void ResetCommandButtons() {}
void ResetMenuButtons() {}
u16 TranslateMenuKey() { return 0; }
// Answers 2 for every picture, type and sound without showing a window.
int AskConfirmation(u16, u8, i32) { return 2; }
int ShowBaseHelp(i32) { return 0; }
void ClearHelpPanel() {}
void RedrawListScreen(u32, u8) {}
void RedrawHeaderBar(const SurfaceDesc&, int) {}
