// Glyph widths measured from the font pictures' pixels: the column behind the rightmost pixel that
// is not colour 0.
#include "engine/text_draw.h"

// Gives 1 when any row of the column differs from colour. The pointer steps one surface width per
// row, so the rows are taken as packed with no padding.
int ColumnHasInk(u8 colour, const Surface& surface, i32 column) {
  const u8* pixel = surface.pixels.data() + column;
  for (i32 row = 0; row < surface.height; ++row, pixel += surface.width) {
    if (*pixel != colour) return 1;
  }
  return 0;
}

int FindGlyphWidth(const CK12& font, i32 frame, Surface& scratch) {
  // The scratch is cleared to colour 0 so that only the glyph's pixels count as ink. The scan runs
  // right to left and stops at the first inked column.
  scratch.Fill(0);
  SurfaceDesc desc;
  scratch.GetDesc(&desc);
  font.DrawClipped(desc, desc, 0, 0, frame);
  for (i32 column = scratch.width - 1; column >= 0; --column) {
    if (ColumnHasInk(0, scratch, column)) return column + 1;
  }
  return 0;
}

int MeasureGlyphWidths(const CK12& font, u8* table, int tableSize) {
  K12Frame first;
  // Every glyph is drawn into a scratch the size of frame 0. With no frame 0, the table is left
  // untouched and 0 returns.
  if (!font.GetFrame(0, &first)) return 0;
  Surface scratch;
  if (scratch.Alloc(static_cast<i16>(first.width), static_cast<i16>(first.height)) == -1) return -1;
  const int count = font.FrameCount() < tableSize ? font.FrameCount() : tableSize;
  for (int i = 0; i < count; ++i) table[i] = static_cast<u8>(FindGlyphWidth(font, i, scratch));
  return 0;
}

int MeasureAllFonts() {
  if (MeasureGlyphWidths(g_fkanaFont, g_kanaWidths, kKanaGlyphs) == -1) return -1;
  // Written after the measuring, so these values replace the measured widths.
  g_kanaWidths[kKanaBlankGlyph] = 10;
  g_kanaWidths[kKanaDotGlyph] = 14;
  if (MeasureGlyphWidths(g_falfFont, g_alfWidths, kAlphabetGlyphs) == -1) return -1;
  if (MeasureGlyphWidths(g_falf2Font, g_alf2Widths, kAlphabetGlyphs) == -1) return -1;
  if (MeasureGlyphWidths(g_fnumFont, g_numWidths, kNumberFrames) == -1) return -1;
  return 0;
}
