/*
 * Checks number, Latin and kana text drawing and glyph-width measuring against fonts built by
 * LoadFont. The fixture gives frame k of each font the width its lambda returns, which
 * MeasureAllFonts reads back. It presets the width tables with small repeating values, so each
 * test can compute its pen advances, and TearDown frees all four fonts.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/text_draw.h"
#include "tests/engine/font_fixture.h"

namespace {

class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFont(g_fnumFont, 48, [](int k) { return 3 + k % 5; });
    LoadFont(g_falfFont, 68, [](int k) { return 4 + k % 7; });
    LoadFont(g_fkanaFont, 2 * kKanaGlyphs, [](int k) { return 6 + k % 9; });
    for (int i = 0; i < kNumberFrames; ++i) g_numWidths[i] = static_cast<u8>(5 + i % 3);
    for (int i = 0; i < kAlphabetGlyphs; ++i) g_alfWidths[i] = static_cast<u8>(6 + i % 4);
    for (int i = 0; i < kKanaGlyphs; ++i) g_kanaWidths[i] = static_cast<u8>(9 + i % 5);
  }
  void TearDown() override {
    g_fnumFont.Free();
    g_falfFont.Free();
    g_falf2Font.Free();
    g_fkanaFont.Free();
  }
  Screen screen;
};

// Frames seen here: variant v has digit d at 12v + d and the plus at 12v + 10; variant 1 has the
// minus at 23.
TEST_F(TextTest, NegativeNumberUsesTheMinusFrameAndItsWidth) {
  // -5 in variant 1: frames 23 ("-") and 17 (5).
  const i32 end = DrawNumber(screen.desc(), 10, 5, -5, 1, 0, 0);
  EXPECT_EQ(screen.At(10, 5), Marker(23));
  const int afterMinus = 10 + g_numWidths[23] - 1;
  EXPECT_EQ(screen.At(afterMinus, 5), Marker(17));
  // The minus advances by its width minus 1 and the single digit by 8.
  EXPECT_EQ(end, afterMinus + 8);
}

TEST_F(TextTest, PlusSignAndAlignment) {
  // +12 right-aligned at 100 starts at 100 - 3 x 8.
  const i32 end = DrawNumber(screen.desc(), 100, 5, 12, 0, 2, 1);
  EXPECT_EQ(screen.At(76, 5), Marker(10));
  const int one = 76 + g_numWidths[10] - 1;
  EXPECT_EQ(screen.At(one, 5), Marker(1));
  EXPECT_EQ(screen.At(one + 8, 5), Marker(2));
  EXPECT_EQ(end, one + 16);

  Screen zero;
  DrawNumber(zero.desc(), 50, 5, 0, 2, 1, 1);  // "+0" centred: starts 8 to the left
  EXPECT_EQ(zero.At(42, 5), Marker(34));
  EXPECT_EQ(zero.At(42 + g_numWidths[34] - 1, 5), Marker(24));

  Screen plain;
  // With the sign flag set even 7 gets a plus; without it and with alignment 0 the end is just x +
  // 8.
  EXPECT_EQ(DrawNumber(plain.desc(), 20, 5, 7, 0, 0, 1), 20 + g_numWidths[10] - 1 + 8);
  EXPECT_EQ(DrawNumber(plain.desc(), 20, 30, 7, 0, 0, 0), 28);
}

TEST_F(TextTest, NumberWithAnyPicture) {
  // 305 is drawn as frames 20 + 3, 20 + 0 and 20 + 5 stepping 7; centred on 50, the 21-pixel run
  // starts at 50 - 10 = 40 and ends at 61, and the right-aligned second call ends at 50.
  const i32 end = DrawNumberWithImage(screen.desc(), 50, 5, 305, g_fkanaFont, 20, 7, 1);
  EXPECT_EQ(screen.At(40, 5), Marker(23));
  EXPECT_EQ(screen.At(47, 5), Marker(20));
  EXPECT_EQ(screen.At(54, 5), Marker(25));
  EXPECT_EQ(end, 61);
  EXPECT_EQ(DrawNumberWithImage(screen.desc(), 50, 30, 42, g_fkanaFont, 0, 9, 2), 50);
}

TEST_F(TextTest, AlphabetGlyphs) {
  // A to Z give 0 to 25, a to z give 26 to 51 and the listed symbols start at 52; blank, '#', '*',
  // digits, NUL and bytes above 0x7F give -1.
  const std::pair<char, int> cases[] = {{'A', 0},   {'Z', 25},  {'a', 26}, {'z', 51}, {'!', 52}, {'%', 53},
                                        {'_', 67},  {'.', 65},  {' ', -1}, {'#', -1}, {'*', -1}, {'0', -1},
                                        {'\0', -1}, {'\x83', -1}};
  for (const auto& [c, glyph] : cases) EXPECT_EQ(AlphabetGlyphIndex(c), glyph) << c;
}

TEST_F(TextTest, AsciiTextLettersSymbolsBlanksAndDigits) {
  // A and b: each drawn 2 to the left and 5 higher, each taking its width minus 4.
  const i32 end = DrawAsciiText(screen.desc(), 10, 20, "Ab", 0);
  EXPECT_EQ(screen.At(8, 15), Marker(0));
  const int b = 8 + g_alfWidths[0] - 2 - 2;
  EXPECT_EQ(screen.At(b, 15), Marker(27));
  EXPECT_EQ(end, 10 + (g_alfWidths[0] - 4) + (g_alfWidths[27] - 4));

  Screen more;
  const i32 end2 = DrawAsciiText(more.desc(), 10, 40, "# 7?*", 0);
  // The '#' and blank before the 7 together move the pen by g_alfWidths[34]; the digit then
  // advances 8.
  const int seven = 10 + g_alfWidths[34];
  EXPECT_EQ(more.At(seven, 40), Marker(7));  // digits come from the digits font, not raised
  EXPECT_EQ(more.At(seven + 8, 35), Marker(61));
  EXPECT_EQ(end2, seven + 8 + g_alfWidths[61]);

  // Variant 1 takes the second Latin font with its own widths and digit frames 10 + d.
  LoadFont(g_falf2Font, 68, [](int) { return 2; });
  for (int i = 0; i < kAlphabetGlyphs; ++i) g_alf2Widths[i] = 12;
  Screen second;
  // Widths of 12 make each character advance 8; 'a' lands at (28, 35) and 3 at (38, 40) from digit
  // frame 13.
  EXPECT_EQ(DrawAsciiText(second.desc(), 30, 40, "a3", 1), 30 + 8 + 8);
  EXPECT_EQ(second.At(28, 35), Marker(26));
  EXPECT_EQ(second.At(38, 40), Marker(13));
}

TEST_F(TextTest, KanaGlyphNumbers) {
  struct Case {
    const char* text;
    int glyph;
  };
  const Case cases[] = {
      {"\x83\x40", 0},    // ァ
      {"\x83\x94", 84},   // ヴ
      {"\x83\x62", 34},   // ッ
      {"\x81\x5B", 85},   // ー
      {"\x81\x45", 86},   // ・
      {"\x81\x40", 34},   // the full-width blank
      {"\x81\x41", 1},    // the lead byte is not looked at
      {"\x83\x95", -1},   // ヵ: 85 is no glyph
      {"\x83\x3F", -1},   // a trail byte below 0x40
      {"\x82\x20", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(KanaGlyphIndex(c.text), c.glyph) << c.glyph;
}

TEST_F(TextTest, KanaTextMeasuresAndDrawsTwoBytesAtATime) {
  const char text[] = "\x83\x4A\x83\x58\x83\x67";  // カスト: glyphs 10, 24, 39
  // Each glyph takes its width minus 2; a pair that is no glyph, like "!!", adds nothing, but
  // measuring goes on past it.
  const i32 width = (g_kanaWidths[10] - 2) + (g_kanaWidths[24] - 2) + (g_kanaWidths[39] - 2);
  EXPECT_EQ(MeasureKanaText(text), width);
  EXPECT_EQ(MeasureKanaText(""), 0);
  EXPECT_EQ(MeasureKanaText("\x83\x4A\x83"), g_kanaWidths[10] - 2);  // odd length: the half character ends it
  EXPECT_EQ(MeasureKanaText("\x83\x4A\x83\x00\x83\x58"), g_kanaWidths[10] - 2);  // a NUL trail byte ends it
  EXPECT_EQ(MeasureKanaText("\x83\x4A!!\x83\x58"), (g_kanaWidths[10] - 2) + (g_kanaWidths[24] - 2));

  // Right-aligned at 100 in variant 1, frames kKanaGlyphs + glyph are drawn 1 left of the pen
  // starting from 100 - width, and the end is 100; centred, the start is 60 - width / 2 with
  // integer division.
  const i32 end = DrawKanaText(screen.desc(), 100, 10, text, 1, 2);
  const int start = 100 - width;
  EXPECT_EQ(screen.At(start - 1, 10), Marker(kKanaGlyphs + 10));
  EXPECT_EQ(screen.At(start - 1 + g_kanaWidths[10] - 2, 10), Marker(kKanaGlyphs + 24));
  EXPECT_EQ(end, 100);
  EXPECT_EQ(DrawKanaText(screen.desc(), 60, 50, "", 0, 1), 60);
  EXPECT_EQ(DrawKanaText(screen.desc(), 60, 50, text, 0, 1), 60 - width / 2 + width);
}

TEST_F(TextTest, FullWidthBlankAdvancesEightAfterMeasuring) {
  ASSERT_EQ(MeasureAllFonts(), 0);
  Screen s;
  EXPECT_EQ(DrawKanaText(s.desc(), 20, 10, "\x81\x40", 0, 0), 28);
  EXPECT_EQ(s.At(19, 10), Marker(34));
  EXPECT_EQ(g_kanaWidths[kKanaDotGlyph], 14);
}

TEST_F(TextTest, MeasuresInkWidthsFromThePixels) {
  // Each measured width equals the fixture lambda for that frame: 3 + 0 % 5 = 3, 3 + 4 % 5 = 7, 4
  // + 6 % 7 = 10 and 6 + 8 % 9 = 14.
  ASSERT_EQ(MeasureAllFonts(), 0);
  EXPECT_EQ(g_numWidths[0], 3);
  EXPECT_EQ(g_numWidths[4], 7);
  EXPECT_EQ(g_alfWidths[6], 10);
  EXPECT_EQ(g_kanaWidths[8], 14);
  EXPECT_EQ(g_kanaWidths[kKanaBlankGlyph], 10);
}

TEST(GlyphWidths, MeasurementEdgeCases) {
  // Frame 0 is 6 x 2; frame 1 has only colour 0; frame 2 is wider than frame 0; frame 3 empty.
  std::vector<TestFrame> frames = {
      TestFrame{6, 2, {-1, 5, -1, -1, -1, -1, -1, -1, -1, 7, -1, -1}, 0},
      TestFrame{6, 2, {0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1}, 0},
      TestFrame{10, 2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, 0},
      TestFrame{6, 2, std::vector<int>(12, -1), 0},
      TestFrame{6, 2, std::vector<int>(12, 3), 0},
  };
  const std::vector<u8> bytes = BuildK12(frames);
  CK12 font;
  ASSERT_EQ(font.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
  u8 table[6] = {99, 99, 99, 99, 99, 99};
  // Only the first 4 entries are written; frame 0's rightmost ink is column 3 of row 1, giving 4,
  // and the 10-wide frame 2 is measured within frame 0's 6 columns.
  ASSERT_EQ(MeasureGlyphWidths(font, table, 4), 0);
  EXPECT_EQ(table[0], 4);
  EXPECT_EQ(table[1], 0);  // colour 0 is no ink
  EXPECT_EQ(table[2], 6);  // drawn clipped into frame 0's size
  EXPECT_EQ(table[3], 0);
  EXPECT_EQ(table[4], 99);  // beyond the table's size
  EXPECT_EQ(table[5], 99);

  CK12 empty;
  // A font with nothing loaded still returns 0 and leaves entry 4 at 99 even with size 6.
  ASSERT_EQ(MeasureGlyphWidths(empty, table, 6), 0);
  EXPECT_EQ(table[4], 99);
}

}  // namespace
