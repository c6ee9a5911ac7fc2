// The base's fixed pictures: the header bar with the company's figures, the list frame and the
// phase indicator.
#include "engine/ck12.h"
#include "engine/surface.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/state/records.h"

namespace {

constexpr i32 kBackground = 0;
constexpr i32 kListBackground = 5;
constexpr i32 kResultsBackground = 10;
constexpr i32 kPageMarker = 7;
constexpr i32 kTitlePlate = 70;

void Draw(const SurfaceDesc& surface, i32 x, i32 y, i32 frame) {
  g_sceneImage.DrawClipped(surface, surface, x, y, frame);
}

// The sub-frame of a unit list: dismissing, choosing a unit for a weapon or a crest, or the rest.
i32 UnitListSubFrame(u8 mode) {
  if (mode == LIST_DISMISS) return 8;
  if (mode == LIST_EXCHANGE || mode == LIST_CREST_TRAINING) return 9;
  return 6;
}

}  // namespace

void DrawHeaderBar(const SurfaceDesc& dst, const SurfaceDesc& clip, i32 overlay) {
  g_listWindow.pageFlag = 0;
  g_sceneImage.DrawClipped(dst, clip, 0, 0, kBackground);
  DrawNumber(clip, 142, 5, g_progress.turn, 0, 0, 0);
  DrawNumber(clip, 360, 5, g_progress.depthTotal, 0, 0, 0);
  DrawNumber(clip, 490, 5, static_cast<i32>(g_progress.totalForce), 0, 0, 0);
  DrawNumber(clip, 490, 25, g_progress.gold, 0, 0, 0);
  DrawKanaText(clip, 138, 24, g_units[1].name, 0, 0);
  if (g_progress.phase == 3 && (overlay == 0 || overlay == 1)) {
#if KESTREL_GAME == 1
    // The map of the three dungeons, or its small form beside an open list.
    const i32 frames[2][5] = {{2, 106, 107, 108, 109}, {3, 111, 112, 113, 114}};
#else
    const i32 frames[2][3] = {{2, 106, 110}, {3, 111, 115}};
#endif
    for (i32 frame : frames[overlay]) g_sceneImage.DrawClipped(dst, clip, 0, 0, frame);
  } else if (overlay > 0) {
    g_sceneImage.DrawClipped(dst, clip, 0, 0, overlay);
  }
}

void DrawListFrame(const SurfaceDesc& surface, u32 title, u8 pageFlag, i32 column) {
  ListWindowState& w = g_listWindow;
  w.pageFlag = 0;
  w.listTitle = title;
  if (title == 0) return;
  w.pageFlag = pageFlag;
  Draw(surface, 0, 0, title == kResultsTitle ? kResultsBackground : kListBackground);
  if (w.listMode == LIST_SELL) FillRect(surface, 99, 57, 524, 29, 213);
  if (w.listMode == LIST_TEAM || w.listMode == LIST_FORMATION) FillRect(surface, 99, 57, 524, 29, 91);
  if (title >= 1 && title <= 3) {
    Draw(surface, 100, 61, kTitlePlate);
    Draw(surface, 0, 0, UnitListSubFrame(w.listMode));
    Draw(surface, 100, 67, static_cast<i32>(title) + 70);
  } else if (title == kHireTitle) {
    Draw(surface, 100, 61, kTitlePlate);
    Draw(surface, 100, 61, 74);
  } else if (title == kResultsTitle) {
    Draw(surface, 100, 61, column + 81);
  } else {
    Draw(surface, 100, 61, static_cast<i32>(title) + 70);
  }
  if (pageFlag) Draw(surface, 0, 0, kPageMarker);
}

void DrawBanner(const SurfaceDesc& surface, i32 phase) {
  if (phase <= 0) return;
  Draw(surface, 284, 20, phase + 15);
}
