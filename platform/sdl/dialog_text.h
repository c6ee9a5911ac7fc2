// Lines of dialog text: broken at line breaks, and where a line is wider than the box, before the
// character that does not fit (after a blank when the line has one, so Latin words stay whole).
#pragma once

#include <imgui.h>

#include <string>
#include <vector>

namespace plat {

struct TextLine {
  const char* begin;
  const char* end;
  float width;
};

// The distance between the tops of two lines of text of the given size.
inline float LineHeight(float size) { return size * 1.25f; }

std::vector<TextLine> WrapText(const ImFont* font, float size, const std::string& utf8, float maxWidth);
// The size the wrapped text takes: its widest line, and the lines' height.
ImVec2 WrappedTextSize(const ImFont* font, float size, const std::string& utf8, float maxWidth);

}  // namespace plat
