// Stand-ins until the base scene's drawing is built: the scene, header bar and list frame draw
// nothing. Remove when the base scene lands.
#include "game/base/base_scene.h"

i32 DrawBaseScene(i32) { return 0; }
void DrawHeaderBar(const SurfaceDesc&, const SurfaceDesc&, i32) {}
void DrawListFrame(const SurfaceDesc&, u32, u8, i32) {}
