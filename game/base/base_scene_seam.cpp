// Stand-in until the base scene is built: the screen stays cleared.
#include "engine/display.h"
#include "game/base/base_scene.h"

SceneHandover g_sceneHandover;
ListWindowState g_listWindow;

i32 EnterBaseScene(i32) {
  ClearScreen();
  return 0;
}
