/*
 * Sets up the 640x480 display surface and its palette, checks the data and fonts, then opens the
 * main window centred on the screen.
 */
#include "engine/display.h"
#include "engine/edition.h"
#include "engine/strings.h"
#include "engine/window_main.h"
#include "game/scene/scene_loading.h"
#include "program/main_window_create.h"

int CreateMainWindow() {
  CWindMain& w = g_mainWindow;
  if (w.display.Alloc(1) == -1) return -1;
  if (w.display.CreateDib(0, 640, 480) == -1) return -1;
  w.display.Fill(0, 16);
  g_screen = SurfaceDesc{w.display.Bits(0), 0, 0, 640, 480, 0};
  w.display.GetColourRange(w.palette, 0, 255);
  if (CheckDataVersionsAndLoadFonts() == -1) return -1;
  int screenW = 0, screenH = 0;
  plat::GetScreenSize(&screenW, &screenH);
  // On a 1920x1080 screen the window goes to 640, 300.
  return w.CreateMain(Cp932(g_edition.windowTitle), screenW / 2 - 320, screenH / 2 - 240, 640, 480, 0);
}

