#include "tools/datakit/base_widget_frames.h"

// None yet: every frame of the base picture is its maker's.
bool MakeBaseWidgetFrame(int, KitFrame*) { return false; }
