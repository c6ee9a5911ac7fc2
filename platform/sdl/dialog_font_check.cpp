/*
 * Measures dialog text with a throwaway atlas built for each query. TextAtlas gathers the text's
 * characters and bakes an atlas with them, and each function then reads that atlas's first font
 * through ImGui's glyph lookup or through WrapText. When the atlas cannot be built, the functions
 * answer empty or zero, and DialogGlyphsMissing reports every character.
 */
#include "platform/sdl/dialog_font_check.h"

#include <imgui_internal.h>

#include "platform/sdl/dialog_atlas.h"
#include "platform/sdl/dialog_text.h"

namespace plat {
namespace {

// An atlas with the text's characters.
struct TextAtlas {
  explicit TextAtlas(const std::string& utf8) {
    CollectCodePoints(utf8, &codePoints);
    // A built atlas also needs a font, since every caller reads Fonts[0].
    built = BuildDialogFontAtlas(&atlas, codePoints, &ranges) && !atlas.Fonts.empty();
  }
  ImFontAtlas atlas;
  ImVector<ImWchar> ranges;
  std::set<unsigned> codePoints;
  bool built = false;
};

}  // namespace

std::set<unsigned> DialogGlyphsMissing(const std::string& utf8) {
  TextAtlas text(utf8);
  if (!text.built) return text.codePoints;
  std::set<unsigned> missing;
  for (const unsigned c : text.codePoints) {
    // FindGlyphNoFallback gives null rather than the fallback glyph, so a character the font lacks
    // shows up here.
    if (!text.atlas.Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(c))) missing.insert(c);
  }
  return missing;
}

float DialogTextWidth(const std::string& utf8) {
  TextAtlas text(utf8);
  // A width of 1e9 keeps all on one line; only line breaks in the text start new ones.
  return text.built ? WrappedTextSize(text.atlas.Fonts[0], kDialogFontPixels, utf8, 1e9f).x : 0.0f;
}

float DialogGlyphBottom(unsigned c) {
  char buffer[5];
  // Encodes the one character (up to four bytes and a terminator) so its atlas can be built like
  // any text's.
  const std::string utf8 = ImTextCharToUtf8(buffer, c);
  TextAtlas text(utf8);
  if (!text.built) return 0.0f;
  const ImFontGlyph* glyph = text.atlas.Fonts[0]->FindGlyphNoFallback(static_cast<ImWchar>(c));
  // Y1 is the glyph's lower edge measured from the top of its line.
  return glyph ? glyph->Y1 : 0.0f;
}

float DialogLineHeight() { return LineHeight(kDialogFontPixels); }

float DialogTextHeight(const std::string& utf8, float maxWidth) {
  TextAtlas text(utf8);
  return text.built ? WrappedTextSize(text.atlas.Fonts[0], kDialogFontPixels, utf8, maxWidth).y : 0.0f;
}

std::vector<std::string> DialogTextLines(const std::string& utf8, float maxWidth) {
  TextAtlas text(utf8);
  std::vector<std::string> lines;
  if (!text.built) return lines;
  for (const TextLine& line : WrapText(text.atlas.Fonts[0], kDialogFontPixels, utf8, maxWidth)) {
    lines.emplace_back(line.begin, line.end);
  }
  return lines;
}

}  // namespace plat
