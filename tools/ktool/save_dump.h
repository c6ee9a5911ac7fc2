// The content of a save image as a dump tree: every record group, texts in UTF-8.
#pragma once

#include "game/state/save_image.h"
#include "tools/ktool/dump_tree.h"

DumpNode DescribeSave(const SaveImage& image);
