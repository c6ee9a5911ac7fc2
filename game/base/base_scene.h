// The base scene: its entry, draw and input tasks, the turn with its three phases and the phase
// banners, the header bar and list frame, and the list window's record (the scenes hand over
// through the record of game/scene/scene_handover.h).
#pragma once

#include "engine/surface.h"
#include "engine/types.h"
#include "game/scene/scene_handover.h"

struct WeaponRecord;

// The base's list window.
struct ListWindowState {
  u32 listTitle = 0;
  u8 blinkPhase = 0;
  u8 columnSet = 0;
  u8 savedPick = 0;
  u8 listMode = 0;  // 0 none, else 1..16
  u8 listSuspended = 0;
  u8 helpShowing = 0;
  u8 keyboardPosition = 255;
  u8 pageFlag = 0;
  WeaponRecord* popupWeapon = nullptr;
  u8 pick = 0;
  u8 page = 0;
  u8 menu = 0;
  u8 step = 0;  // 0 first list, 1 second list, 2 unit detail page
};
extern ListWindowState g_listWindow;

enum ListMode : u8 {
  LIST_NONE = 0,
  LIST_ROSTER = 1,
  LIST_HIRE = 2,
  LIST_DISMISS = 3,
  LIST_SHOP = 4,
  LIST_SELL = 5,
  LIST_EXCHANGE = 6,
  LIST_CREST_TRAINING = 7,
  LIST_TEAM = 8,
  LIST_FORMATION = 9,
  LIST_AUTO_ORGANISE = 10,
  LIST_RANKING = 11,
  LIST_DUNGEON_0 = 12,
  LIST_DUNGEON_1 = 13,
  LIST_DUNGEON_2 = 14,
  LIST_CAVE = 15,
  LIST_END_OF_PHASE = 16,
};

// Row buttons of a list page are 43..54; the command button of mode m is 26 + m.
constexpr u16 kFirstRowButton = 43;
constexpr u16 kLastRowButton = 54;
constexpr u16 kCrestCommand = LIST_CREST_TRAINING + 26;
constexpr u16 kFormationCommand = LIST_FORMATION + 26;

// Frame tasks of the scene (entry EnterBaseScene under id 4, draw id 4 priority 100, input id 5
// priority 200).
i32 DrawBaseScene(i32 counter);
i32 HandleBaseSceneInput(i32 counter);

void ResetListWindowState();
int LeaveBaseScene();
void CloseListWindow();
int CheckArmouryOverflow(i32 se);
i32 DrawArmouryExcess(i32 counter);
int StartPhase();
int EndPhase(u16 button);
// Banner 12 greets the company arriving at the base; it is shown without a save.
constexpr i32 kArrivalBanner = 12;
int ShowPhaseBanner(i32 banner);
void DrawListContents(const SurfaceDesc& surface);
int DispatchListRowAction(i32 row);
void DrawHeaderBar(const SurfaceDesc& dst, const SurfaceDesc& clip, i32 overlay);
// The list frame with title `title` (a frame of the title pictures); the hire list and the battle
// results have frames of their own.
constexpr u32 kHireTitle = 4;
constexpr u32 kResultsTitle = 11;
void DrawListFrame(const SurfaceDesc& surface, u32 title, u8 pageFlag, i32 column);
void DrawBanner(const SurfaceDesc& surface, i32 phase);
