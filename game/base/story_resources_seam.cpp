// Stand-in loader of the story's pictures until the scene loaders offer it: the cursor and the
// story picture from data.qz7, the palette taken from the cursor.
#if KESTREL_GAME == 1
#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/display.h"
#include "game/base/opening_story.h"
#include "game/base/scene_loading.h"

int LoadStoryResources() {
  FreeSceneImages();
  if (LoadK12FromArchive("Data\\story_curs.k12", g_cursImage, "data.qz7") == -1 ||
      LoadK12FromArchive("Data\\story.k12", g_sceneImage, "data.qz7") == -1) {
    return -1;
  }
  ApplyScenePalette(0);
  return 0;
}
#endif
