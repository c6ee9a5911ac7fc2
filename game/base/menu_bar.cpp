// The base's menu bar: its commands by phase, the slide-in and the blinking chosen command, and the
// button groups of the list window (system buttons, column tabs, page buttons, row buttons).
#include "game/base/menu_bar.h"

#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/light_remap.h"
#include "engine/sound.h"
#include "game/base/base_buttons.h"
#include "game/base/base_scene.h"
#include "game/scene/back_buffer.h"
#include "game/base/help_widgets.h"
#include "game/base/list_modes.h"
#include "game/base/menu_table.h"
#if KESTREL_GAME == 1
#include "game/base/town_game1.h"
#endif
#include "game/state/records.h"

namespace {

constexpr i32 kChosenBar = 44;
constexpr u16 kFormationRowFrame = 193;
constexpr u8 kRowHoverSe = 19;
// Frame interval used only while the commands slide in; the caller's interval is restored
// afterwards.
constexpr u16 kSlideInterval = 25;
constexpr i32 kSlideStep = 16;

void RemoveRange(u16 first, u16 last) {
  for (u16 id = first; id <= last; ++id) g_buttons.Remove(id);
}

// The slide stops once every command has reached x 0 or beyond.
bool AnyCommandOffScreen() {
  for (u16 id = kFirstCommand; id <= kLastCommand; ++id) {
    const ButtonNode* b = g_buttons.Find(id);
    if (b && b->x < 0) return true;
  }
  return false;
}

// One step of the slide: the background, the commands 16 pixels further right, and their labels.
void SlideStep() {
  // The background is shown first, under the commands' new positions.
  ShowBackBuffer();
  for (u16 id = kFirstCommand; id <= kLastCommand; ++id) {
    ButtonNode* b = g_buttons.Find(id);
    // Commands start at -96 - 16p, a multiple of 16, so each lands exactly on x 0; command 2
    // starts at -128 and takes 8 steps.
    if (b && b->x < 0) b->x = static_cast<i16>(b->x + kSlideStep);
  }
  g_buttons.DrawAll();
  DrawMenuBar(g_screen, 1);
}

// Waits for the next frame tick; -1 when the program is closing.
}  // namespace

// The system buttons are added first, then the commands of the current phase slide in.
int OpenMenuBar(int instant) {
  g_buttons.ResetHot();
  if (CreateSystemButtons() == -1) return -1;
  return SlideInMenuBar(g_screen, g_progress.phase, instant);
}

int SlideInMenuBar(const SurfaceDesc&, i32 menu, int instant) {
  // Stored so DrawMenuBar reads the same row of commands.
  g_listWindow.menu = static_cast<u8>(menu);
  RemoveRange(kFirstCommand, kLastCommand);
  const u8* row = MenuRow(g_listWindow.menu);
  if (!row) return 0;
  for (i32 p = 0; p < kMenuEntries && row[p] != kMenuEnd; ++p) {
    // The button id is the row entry plus kFirstCommand; each command starts further left and 29
    // pixels lower than the one before.
    if (g_buttons.Add(static_cast<u16>(row[p] + kFirstCommand), -96 - kSlideStep * p, 54 + 29 * p, &g_sceneImage,
                      kCommandFrame, kButtonNormal, 0) == -1) {
      return -1;
    }
  }
  PlaySe(16, 0);
  const u16 saved = g_frameInterval;
  SetFrameInterval(&kSlideInterval);
  int result = 0;
  do {
    // With instant set, no tick is awaited and no frame is presented, so all steps run at once
    // within this call.
    if (!instant && WaitForFrameTick() == -1) {
      result = -1;
      break;
    }
    SlideStep();
    if (!instant && PresentFrame(1) == -1) {
      result = -1;
      break;
    }
  } while (AnyCommandOffScreen());
  // Reached by every path, including a -1 from the wait or the present.
  SetFrameInterval(&saved);
  return result;
}

void DrawMenuBar(const SurfaceDesc& surface, int sliding) {
  ListWindowState& w = g_listWindow;
  const u8* row = MenuRow(w.menu);
  if (!row) return;
  // The frame count divided by 3, taken modulo 8 and folded above 4, gives the triangle
  // 0,1,2,3,4,3,2,1, each value held for 3 frames.
  u32 phase = (g_framesRun / 3) & 7;
  if (phase > 4) phase = 8 - phase;
  w.blinkPhase = static_cast<u8>(phase);
#if KESTREL_GAME == 1
  if (!sliding) DrawLockMarks(surface, 1);
#endif
  for (i32 p = 0; p < kMenuEntries && row[p] != kMenuEnd; ++p) {
    const ButtonNode* b = g_buttons.Find(static_cast<u16>(row[p] + kFirstCommand));
    if (!b) continue;
    const i32 y = 53 + 29 * p;
    if (sliding) {
      // While sliding, each command's frame is drawn at its button's x less 4.
      g_sceneImage.DrawClipped(surface, surface, b->x - 4, y, b->id);
      continue;
    }
    i32 x = -4;
    // A disabled command is the chosen one: it gets the blinking bar unless the list is suspended,
    // and it is drawn 4 pixels further right.
    if (b->state == kButtonDisabled) {
      if (!w.listSuspended) g_sceneImage.DrawRemapped(surface, surface, 0, y + 1, kChosenBar, g_lightRemap[w.blinkPhase]);
      x = 0;
    } else if (b->state == kButtonPressed || b->state == kButtonClicked) {
      x = 0;
    }
    g_sceneImage.DrawClipped(surface, surface, x, y, b->id);
  }
#if KESTREL_GAME == 1
  if (!sliding) DrawLockMarks(surface, 0);
#endif
}

void DrawMenuButtons() {
  g_buttons.DrawOne(kRecordsButton);
  g_buttons.DrawOne(kSystemButton);
  for (u16 id = kCommandFrame; id <= kLastCommand; ++id) g_buttons.DrawOne(id);
}

void DrawBaseOverlays(const SurfaceDesc& surface, i32 helpState) {
  DrawBanner(surface, g_progress.phase);
  // While the list is suspended only the menu's own buttons are drawn.
  if (g_listWindow.listSuspended) {
    DrawMenuButtons();
  } else {
    g_buttons.DrawAll();
  }
  DrawMenuBar(surface, 0);
  DrawHelpBar(surface, helpState);
}

int CreateSystemButtons() {
  K12Frame system;
  // The system button sits flush with the right edge of the 640-pixel screen; a missing frame
  // gives width 0.
  const i32 width = g_sceneImage.GetFrame(kSystemButton, &system) ? system.width : 0;
  if (g_buttons.Add(kRecordsButton, 0, 0, &g_sceneImage, kRecordsButton, kButtonNormal, 0) == -1 ||
      g_buttons.Add(kSystemButton, 640 - width, 1, &g_sceneImage, kSystemButton, kButtonNormal, 0) == -1) {
    return -1;
  }
  return 0;
}

int ShowColumnTabs() {
  HideColumnTabs();
  for (u16 id = kFirstTab; id <= kLastTab; ++id) {
    if (g_buttons.Add(id, 65 * id - 1126, 48, &g_sceneImage, id, kButtonNormal, 0) == -1) return -1;
  }
  return 0;
}

int ShowPageButtons(i32 rowCount) {
  HidePageButtons();
  const i32 page = g_listWindow.page;
  if (page > 0 && g_buttons.Add(kPageBack, 552, 54, &g_sceneImage, kPageBack, kButtonNormal, 0) == -1) return -1;
  // Forward appears while entries lie beyond this page: 25 entries on page 1 leave 13, so page 2
  // exists.
  if (rowCount - 12 * page >= 13 &&
      g_buttons.Add(kPageForward, 588, 54, &g_sceneImage, kPageForward, kButtonNormal, 0) == -1) {
    return -1;
  }
  return 0;
}

int ShowListPage(i32 rowCount) {
  ListWindowState& w = g_listWindow;
  HideListRowButtons();
  // A page beyond the last entry shows the last page.
  if (w.page > 0 && 12 * w.page >= rowCount) w.page = static_cast<u8>(rowCount > 0 ? (rowCount - 1) / 12 : 0);
  if (rowCount > 12) {
    if (ShowPageButtons(rowCount) == -1) return -1;
  } else {
    HidePageButtons();
  }
  // After the step back, rowCount - 12 * page is positive for any non-empty list; an empty list
  // gives 0 rows.
  i32 rows = rowCount - 12 * w.page > 0 ? rowCount - 12 * w.page : rowCount;
  // At most 12 row buttons are placed; 30 entries on page 2 get 6.
  if (rows > 12) rows = 12;
  // The formation list's rows use their own frame, while the ids stay the row-button ids.
  const u16 frame = w.listMode == LIST_FORMATION ? kFormationRowFrame : kFirstRowButton;
  for (i32 r = 0; r < rows; ++r) {
    if (g_buttons.Add(static_cast<u16>(kFirstRowButton + r), 98, 87 + 23 * r, &g_sceneImage, frame, kButtonNormal,
                      kRowHoverSe) == -1) {
      return -1;
    }
  }
  // The player's own ranking place cannot be challenged.
  if (w.listMode == LIST_RANKING) g_buttons.SetState(static_cast<u16>(kFirstRowButton + g_progress.rankingPlace), 0);
  return 0;
}

void HideListRowButtons() { RemoveRange(kFirstRowButton, kLastRowButton); }
void HidePageButtons() { RemoveRange(kPageBack, kPageForward); }
void HideColumnTabs() { RemoveRange(kFirstTab, kLastTab); }

void ResetCommandButtons() {
  // Clears the disabled state that marks the chosen command.
  for (u16 id = kFirstCommand; id <= kLastCommand; ++id) g_buttons.SetState(id, kButtonNormal);
}

void ResetMenuButtons() {
  g_buttons.ResetHot();
  ResetCommandButtons();
  HideColumnTabs();
  HidePageButtons();
  HideListRowButtons();
  RemoveFormationButtons();
}
