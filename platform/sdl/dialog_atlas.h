// The dialog font's atlas for Dear ImGui.
#pragma once

#include <imgui.h>

#include <set>

#include "platform/sdl/dialog_font.h"

namespace plat {

// Rebuilds the atlas with the dialog font and the given characters besides the base set; false when
// the atlas could not be built. The ranges are kept in *ranges, which must live as long as the atlas.
bool BuildDialogFontAtlas(ImFontAtlas* atlas, const std::set<unsigned>& codePoints, ImVector<ImWchar>* ranges);

}  // namespace plat
