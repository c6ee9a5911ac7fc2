// The Japanese TrueType font of the dialogs, found through fontconfig, and the glyphs a dialog
// needs: the font atlas holds only the characters its texts use (plus ASCII and the kana), and is
// rebuilt when a text brings a new one.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace plat {

constexpr float kDialogFontPixels = 16.0f;

// The font file's bytes, read once; empty when no Japanese font was found (the dialogs then use
// Dear ImGui's built-in font, which shows only ASCII).
const std::vector<unsigned char>& DialogFontData();
// The path of the best Japanese font fontconfig offers (IPAGothic first), or empty.
std::string FindJapaneseFontFile();

// The characters (Unicode code points) of UTF-8 text; malformed bytes are skipped.
void CollectCodePoints(const std::string& utf8, std::set<unsigned>* out);

}  // namespace plat
