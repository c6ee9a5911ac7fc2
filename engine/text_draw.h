// Text drawn from the font pictures: numbers from the digits font, Latin letters and symbols from
// the Latin font, katakana from the kana font. Every function draws into a target that is also its
// own clip rectangle and returns the x behind what it drew.
#pragma once

#include "engine/ck12.h"
#include "engine/surface.h"
#include "engine/types.h"

constexpr int kKanaGlyphs = 87;
constexpr int kAlphabetGlyphs = 68;
constexpr int kNumberFrames = 52;
constexpr int kKanaBlankGlyph = 34;   // the full-width blank (and ッ)
constexpr int kKanaDotGlyph = 86;     // ・
constexpr int kLetterIGlyph = 34;     // i, the width of a blank in Latin text

// Glyph widths measured once at start-up; every variant of a font uses those of variant 0.
extern u8 g_kanaWidths[kKanaGlyphs];
extern u8 g_alfWidths[kAlphabetGlyphs];
extern u8 g_alf2Widths[kAlphabetGlyphs];
extern u8 g_numWidths[kNumberFrames];

// The 16 symbols of the Latin font in glyph order (glyphs 52 to 67).
extern const char g_alphabetSymbols[17];

// align: 0 left, 1 centre, 2 right.
i32 DrawNumber(const SurfaceDesc& target, i32 x, i32 y, i32 value, int variant, int align, int showPlus);
i32 DrawNumberWithImage(const SurfaceDesc& target, i32 x, i32 y, i32 value, const CK12& image, int firstFrame,
                        int advance, int align);
// 0..67, or -1 (also for the blank).
int AlphabetGlyphIndex(char c);
i32 DrawAsciiText(const SurfaceDesc& target, i32 x, i32 y, const char* text, int variant);
// The glyph of a two-byte character, or -1.
int KanaGlyphIndex(const char* character);
// Text is read two bytes at a time; a NUL in either byte of a character ends it.
i32 MeasureKanaText(const char* text);
i32 DrawKanaText(const SurfaceDesc& target, i32 x, i32 y, const char* text, int variant, int align);

// 1 when some pixel of the column differs from the colour.
int ColumnHasInk(u8 colour, const Surface& surface, i32 column);
// Draws the frame into the cleared scratch surface and answers the column behind its last ink.
int FindGlyphWidth(const CK12& font, i32 frame, Surface& scratch);
// Measures the frames of the font into at most tableSize entries of the table; 0, or -1 when the
// scratch surface cannot be allocated. An empty picture leaves the table unchanged.
int MeasureGlyphWidths(const CK12& font, u8* table, int tableSize);
// Measures the four width tables; 0 or -1.
int MeasureAllFonts();
