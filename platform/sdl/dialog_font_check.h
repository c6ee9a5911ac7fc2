// The dialog font and text lines as the dialogs show them, without Dear ImGui's types (for tests
// and diagnostics).
#pragma once

#include <set>
#include <string>
#include <vector>

namespace plat {

// The characters of the UTF-8 text that the dialog font cannot show (none: every one is shown).
std::set<unsigned> DialogGlyphsMissing(const std::string& utf8);
// The width of one line of text in the dialog font, in pixels.
float DialogTextWidth(const std::string& utf8);
// The text broken into the lines a box maxWidth pixels wide shows.
std::vector<std::string> DialogTextLines(const std::string& utf8, float maxWidth);

}  // namespace plat
