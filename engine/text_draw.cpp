/*
 * Lays out numbers, Latin text and two-byte katakana as frames of the font pictures. Each
 * character is mapped to a frame and drawn clipped. The x then advances by a fixed step or by the
 * measured glyph width, and the final x is returned.
 */
#include "engine/text_draw.h"

#include <cstdio>
#include <cstring>

u8 g_kanaWidths[kKanaGlyphs];
u8 g_alfWidths[kAlphabetGlyphs];
u8 g_alf2Widths[kAlphabetGlyphs];
u8 g_numWidths[kNumberFrames];

const char g_alphabetSymbols[17] = "!%&'()=[]?/+-.:_";

namespace {

constexpr int kFirstSymbolGlyph = 52;

int WidthOf(const u8* table, int size, int index) { return index >= 0 && index < size ? table[index] : 0; }

}  // namespace

i32 DrawNumber(const SurfaceDesc& target, i32 x, i32 y, i32 value, int variant, int align, int showPlus) {
  char text[16];
  // A leading '+' is added only to non-negative values when showPlus is 1.
  const int n = std::snprintf(text, sizeof text, showPlus == 1 && value >= 0 ? "+%d" : "%d", value);
  // Alignment assumes 8 pixels per character: "123" centred at 100 starts at 88.
  if (align == 1) x -= 4 * n;
  if (align == 2) x -= 8 * n;
  for (int i = 0; i < n; ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // Each variant holds 12 frames: digits 0 to 9, then '+' at 10 and '-' at 11.
      g_fnumFont.DrawClipped(target, target, x, y, variant * 12 + (c - '0'));
      x += 8;
    } else {
      const int frame = variant * 12 + (c == '+' ? 10 : 11);
      g_fnumFont.DrawClipped(target, target, x, y, frame);
      // A sign advances by its measured width less one; a frame outside the table gives width 0.
      x += WidthOf(g_numWidths, kNumberFrames, frame) - 1;
    }
  }
  return x;
}

i32 DrawNumberWithImage(const SurfaceDesc& target, i32 x, i32 y, i32 value, const CK12& image, int firstFrame,
                        int advance, int align) {
  char text[16];
  const int n = std::snprintf(text, sizeof text, "%d", value);
  if (align == 1) x -= (n * advance) / 2;
  if (align == 2) x -= n * advance;
  for (int i = 0; i < n; ++i) {
    // A '-' is skipped without advancing.
    if (text[i] < '0' || text[i] > '9') continue;
    image.DrawClipped(target, target, x, y, firstFrame + (text[i] - '0'));
    x += advance;
  }
  return x;
}

int AlphabetGlyphIndex(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return 26 + (c - 'a');
  // strchr would match the terminator, so NUL is answered -1 before the search.
  if (c == '\0') return -1;
  const char* symbol = std::strchr(g_alphabetSymbols, c);
  return symbol ? kFirstSymbolGlyph + static_cast<int>(symbol - g_alphabetSymbols) : -1;
}

i32 DrawAsciiText(const SurfaceDesc& target, i32 x, i32 y, const char* text, int variant) {
  const CK12& font = variant == 1 ? g_falf2Font : g_falfFont;
  const u8* widths = variant == 1 ? g_alf2Widths : g_alfWidths;
  for (; *text; ++text) {
    const char c = *text;
    const int glyph = AlphabetGlyphIndex(c);
    if (glyph >= 0 && glyph < kFirstSymbolGlyph) {
      // Letters start 2 pixels left and advance by width - 4 in all, so a width-10 letter moves x
      // by 6. Latin glyphs sit 5 rows up.
      x -= 2;
      font.DrawClipped(target, target, x, y - 5, glyph);
      x += widths[glyph] - 2;
    } else if (glyph >= kFirstSymbolGlyph) {
      font.DrawClipped(target, target, x, y - 5, glyph);
      x += widths[glyph];
    } else if (c == ' ') {
      x += widths[kLetterIGlyph];
    } else if (c >= '0' && c <= '9') {
      // Digits use digits-font frame variant * 10 + digit; other characters are ignored.
      g_fnumFont.DrawClipped(target, target, x, y, variant * 10 + (c - '0'));
      x += 8;
    }
  }
  return x;
}

int KanaGlyphIndex(const char* character) {
  const u8 lead = static_cast<u8>(character[0]);
  const u8 trail = static_cast<u8>(character[1]);
  if (lead == 0x81) {
    if (trail == 0x5B) return 85;
    if (trail == 0x45) return kKanaDotGlyph;
    if (trail == 0x40) return kKanaBlankGlyph;
  }
  // Outside the three special cases the lead byte is ignored: trail bytes 0x40 to 0x94 map to
  // glyphs 0 to 84.
  if (trail < 0x40 || trail - 0x40 >= 85) return -1;
  return trail - 0x40;
}

i32 MeasureKanaText(const char* text) {
  i32 width = 0;
  for (; text[0] != '\0' && text[1] != '\0'; text += 2) {
    const int glyph = KanaGlyphIndex(text);
    if (glyph >= 0) width += g_kanaWidths[glyph] - 2;
  }
  return width;
}

i32 DrawKanaText(const SurfaceDesc& target, i32 x, i32 y, const char* text, int variant, int align) {
  const i32 width = MeasureKanaText(text);
  if (align == 1) x -= width / 2;
  if (align == 2) x -= width;
  for (; text[0] != '\0' && text[1] != '\0'; text += 2) {
    const int glyph = KanaGlyphIndex(text);
    if (glyph < 0) continue;
    // Each glyph is drawn one pixel left, and each variant is a block of 87 frames.
    g_fkanaFont.DrawClipped(target, target, x - 1, y, variant * kKanaGlyphs + glyph);
    x += g_kanaWidths[glyph] - 2;
  }
  return x;
}
