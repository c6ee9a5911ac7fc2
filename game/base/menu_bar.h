// The base's menu bar: its commands by phase, the slide-in, the other button groups, the keyboard
// and the command dispatcher that opens list modes.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"

// Answers 0, -1 (fatal), or what a row action or the cave's entry answers. silent suppresses the
// click sound; page is the page to show.
int HandleMenuCommand(u16 buttonId, int silent, i32 page);
int OpenMenuBar(int instant);
int SlideInMenuBar(const SurfaceDesc& surface, i32 menu, int instant);
void DrawMenuBar(const SurfaceDesc& surface, int sliding);
void DrawMenuButtons();
void DrawBaseOverlays(const SurfaceDesc& surface, i32 helpState);
int CreateSystemButtons();
int ShowColumnTabs();
int ShowPageButtons(i32 rowCount);
int ShowListPage(i32 rowCount);
void HideListRowButtons();
void HidePageButtons();
void HideColumnTabs();
void ResetCommandButtons();
void ResetMenuButtons();
u16 TranslateMenuKey();
int AskConfirmation(u16 picture, u8 type, i32 se);
int ShowBaseHelp(i32 picture);
void ClearHelpPanel();
void RedrawListScreen(u32 title, u8 pageFlag);
// The header's top 46 rows; with refreshTotal the total FORCE is summed first.
void RedrawHeaderBar(const SurfaceDesc& surface, int refreshTotal);
