// Renders characters of a Japanese TrueType font (found through fontconfig) into coverage bitmaps.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/types.h"

struct RenderedGlyph {
  int width = 0;
  int rows = 0;
  int left = 0;  // from the pen position
  int top = 0;   // from the baseline up
  int advance = 0;  // to the next pen position
  std::vector<u8> coverage;  // rows x width, 0..255

  u8 At(int x, int y) const { return coverage[static_cast<std::size_t>(y * width + x)]; }
};

class GlyphRenderer {
 public:
  GlyphRenderer();
  ~GlyphRenderer();
  GlyphRenderer(const GlyphRenderer&) = delete;
  GlyphRenderer& operator=(const GlyphRenderer&) = delete;

  // The font file that fontconfig matches for a Japanese sans-serif font; throws when none holds katakana.
  const std::string& fontFile() const { return fontFile_; }
  RenderedGlyph Render(char32_t character, int pixelSize);
  // A bold cut of the character: its strokes a pixel wider, and the glyph narrowed by an eighth
  // first so that it stays about as wide as Render draws it.
  RenderedGlyph RenderBold(char32_t character, int pixelSize);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string fontFile_;
};

// The one renderer of the run.
GlyphRenderer& Renderer();
