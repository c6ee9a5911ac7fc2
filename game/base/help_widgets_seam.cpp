// Stand-in until the help pictures are built: nothing is shown.
#include "game/base/help_widgets.h"

void DrawHelpPicture(const CK12&, const SurfaceDesc&, i32, int) {}
int ShowHelpPicture(const CK12&, i32, HelpFrameCallback, i32) { return 0; }
int ShowTutorial(i32) { return 0; }
i32 HitTestMapPlace(int) { return 0; }
void DrawHelpBar(const SurfaceDesc&, i32) {}
