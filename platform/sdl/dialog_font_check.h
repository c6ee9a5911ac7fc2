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
// How far below the top of its line the character's glyph reaches, in pixels.
float DialogGlyphBottom(unsigned c);
// The distance between the tops of two lines, and the height of the text broken into lines as a
// box maxWidth pixels wide shows it (what a message box makes room for).
float DialogLineHeight();
float DialogTextHeight(const std::string& utf8, float maxWidth);
// The text broken into the lines a box maxWidth pixels wide shows.
std::vector<std::string> DialogTextLines(const std::string& utf8, float maxWidth);

}  // namespace plat
