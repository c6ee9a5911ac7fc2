/*
 * Breaks UTF-8 text into lines that fit a width, measuring each character by the font's advance
 * scaled from the font's baked size to the size asked for. WrapText walks the text once,
 * remembering the last blank of the current line so an overflowing line can be cut after its last
 * whole word. The lines point into the string, so they hold only while it lives unchanged.
 */
#include "platform/sdl/dialog_text.h"

#include <imgui_internal.h>

#include <algorithm>

namespace plat {

std::vector<TextLine> WrapText(const ImFont* font, float size, const std::string& utf8, float maxWidth) {
  std::vector<TextLine> lines;
  // A font baked at 16 pixels and drawn at 16 gives 1; drawn at 24 it gives 1.5.
  const float scale = size / font->FontSize;
  const char* text = utf8.data();
  const char* const end = text + utf8.size();
  TextLine line{text, text, 0.0f};
  const char* blank = nullptr;  // the last blank of the line
  float widthAtBlank = 0.0f;
  while (text < end) {
    unsigned c = 0;
    const int length = ImTextCharFromUtf8(&c, text, end);
    if (length <= 0) break;
    // A line break ends the line without taking width, and resets the remembered blank.
    if (c == '\n') {
      line.end = text;
      lines.push_back(line);
      text += length;
      line = TextLine{text, text, 0.0f};
      blank = nullptr;
      continue;
    }
    if (c == '\r') {
      // Carriage returns take no width, so "\r\n" breaks a line once.
      text += length;
      continue;
    }
    const float advance = font->GetCharAdvance(static_cast<ImWchar>(c)) * scale;
    // The line must already hold a character, so a character wider than the box sits alone on its
    // line and the loop still moves on.
    if (line.width + advance > maxWidth && text > line.begin) {
      if (blank && c != ' ') {
        lines.push_back(TextLine{line.begin, blank, widthAtBlank});
        // Example: "ab cd" is 50 pixels wide with its blank starting at 20 and 10 pixels wide, so
        // "cd" carries 50 - 20 - 10 = 20 to the new line; max keeps rounding from going negative.
        const float rest = line.width - widthAtBlank - font->GetCharAdvance(' ') * scale;
        line = TextLine{blank + 1, text, std::max(rest, 0.0f)};
      } else {
        line.end = text;
        lines.push_back(line);
        line = TextLine{text, text, 0.0f};
      }
      blank = nullptr;
      if (c == ' ') {  // a blank at the break is dropped
        text += length;
        line.begin = line.end = text;
        continue;
      }
    }
    if (c == ' ') {
      blank = text;
      widthAtBlank = line.width;
    }
    line.width += advance;
    text += length;
    line.end = text;
  }
  line.end = text;
  // The last line is always added, so empty text gives one empty line and a trailing line break
  // adds one.
  lines.push_back(line);
  return lines;
}

ImVec2 WrappedTextSize(const ImFont* font, float size, const std::string& utf8, float maxWidth) {
  const std::vector<TextLine> lines = WrapText(font, size, utf8, maxWidth);
  float width = 0.0f;
  for (const TextLine& line : lines) width = std::max(width, line.width);
  // Every line takes its whole height, the last one too: glyphs reach below the font's size.
  return ImVec2(width, static_cast<float>(lines.size()) * LineHeight(size));
}

}  // namespace plat
