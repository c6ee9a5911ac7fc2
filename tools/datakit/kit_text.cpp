/*
 * Draws and measures UTF-8 text with glyphs from Renderer(). The text is decoded to code points,
 * each glyph is copied in at the pen, and the pen then moves by the glyph's advance.
 * MeasureKitText sums the same advances, so DrawKitTextCentred can start half the width to the
 * left of the centre.
 */
#include "tools/datakit/kit_text.h"

#include <string>

#include "tools/datakit/glyph_renderer.h"
#include "tools/datakit/palette.h"

namespace {

// Glyph coverage below this value leaves the pixel untouched, which keeps faint antialiased edges
// out of the picture.
constexpr int kInkThreshold = 64;

// The code points of a UTF-8 text (no validation: the texts are our own).
std::u32string Decode(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<u8>(utf8[i + k])); };
    // The high bits of the lead byte choose a sequence of one to four bytes.
    if (b(0) < 0x80) {
      out += b(0);
      i += 1;
    } else if ((b(0) & 0xE0) == 0xC0) {
      out += ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
      i += 2;
    } else if ((b(0) & 0xF0) == 0xE0) {
      out += ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
      i += 3;
    } else {
      out += ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
      i += 4;
    }
  }
  return out;
}

}  // namespace

int MeasureKitText(std::string_view utf8, const TextStyle& style) {
  int width = 0;
  for (char32_t c : Decode(utf8)) width += Renderer().Render(c, style.pixelSize).advance;
  return width;
}

int DrawKitText(KitFrame& frame, std::string_view utf8, int x, int baseline, const TextStyle& style) {
  for (char32_t c : Decode(utf8)) {
    const RenderedGlyph glyph = Renderer().Render(c, style.pixelSize);
    // A shadow, when set, is drawn first, one pixel down and right, so the ink pass paints over
    // it.
    for (int pass = style.shadow >= 0 ? 0 : 1; pass < 2; ++pass) {
      const int offset = pass == 0 ? 1 : 0;
      for (int gy = 0; gy < glyph.rows; ++gy) {
        for (int gx = 0; gx < glyph.width; ++gx) {
          const int v = glyph.At(gx, gy);
          const int fx = x + glyph.left + gx + offset;
          const int fy = baseline - glyph.top + gy + offset;
          if (v < kInkThreshold || !frame.Inside(fx, fy)) continue;
          // Coverage from 64 to 255 maps linearly onto low..high: with low 9 and high 15, coverage
          // 160 gives 9 + 96 * 6 / 191 = 12.
          frame.At(fx, fy) = pass == 0 ? style.shadow
                                       : RampColour(style.ramp, style.low + (v - kInkThreshold) *
                                                                                (style.high - style.low) /
                                                                                (255 - kInkThreshold));
        }
      }
    }
    x += glyph.advance;
  }
  return x;
}

void DrawKitTextCentred(KitFrame& frame, std::string_view utf8, int centreX, int baseline,
                        const TextStyle& style) {
  // The halving is integer, so a text 101 pixels wide centred on 320 starts at 270.
  DrawKitText(frame, utf8, centreX - MeasureKitText(utf8, style) / 2, baseline, style);
}
