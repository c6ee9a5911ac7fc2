#include "tools/datakit/font_sheets.h"

#include <algorithm>
#include <string>

#include "engine/strings.h"
#include "platform/text.h"
#include "tools/datakit/glyph_renderer.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kInkThreshold = 72;

struct Shade {
  int ramp, low, high;  // ramp positions from faint to full coverage
  int full = 255;       // the coverage from which the ink takes the high position
};

// Copies the glyph's ink into the frame with its left edge at inkLeft and its baseline at row baseline.
void Stamp(KitFrame& frame, const RenderedGlyph& glyph, int inkLeft, int baseline, const Shade& shade) {
  for (int y = 0; y < glyph.rows; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const int v = glyph.At(x, y);
      const int fx = inkLeft + x;
      const int fy = baseline - glyph.top + y;
      if (v < kInkThreshold || !frame.Inside(fx, fy)) continue;
      const int position =
          std::min(shade.high, shade.low + (v - kInkThreshold) * (shade.high - shade.low) / (shade.full - kInkThreshold));
      frame.At(fx, fy) = RampColour(shade.ramp, position);
    }
  }
}

KitPicture SheetOf(std::vector<KitFrame> frames) {
  KitPicture picture;
  picture.frames = std::move(frames);
  picture.palettes.push_back(GamePalette());
  return picture;
}

// The code point of a UTF-8 text's first character.
char32_t FirstCodePoint(const std::string& utf8) {
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<u8>(utf8[i])); };
  if (utf8.empty()) return 0;
  if (b(0) < 0x80) return b(0);
  if ((b(0) & 0xE0) == 0xC0 && utf8.size() >= 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if ((b(0) & 0xF0) == 0xE0 && utf8.size() >= 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return 0;
}

// The character of kana glyph g, or 0 where the code page has none.
char32_t KanaCharacter(int glyph) {
  if (glyph == 85) return U'ー';
  if (glyph == 86) return U'・';
  const char bytes[2] = {static_cast<char>(0x83), static_cast<char>(0x40 + glyph)};
  const std::string utf8 = plat::Cp932ToUtf8(std::string(bytes, 2));
  return utf8 == "?" ? 0 : FirstCodePoint(utf8);
}

constexpr int kKanaGlyphCount = 87;

std::vector<KitFrame> KanaFrames(const Shade& shade) {
  std::vector<KitFrame> frames;
  for (int g = 0; g < kKanaGlyphCount; ++g) {
    KitFrame f(18, 16);
    const char32_t c = KanaCharacter(g);
    if (c != 0) Stamp(f, Renderer().Render(c, 14), 3, 13, shade);
    frames.push_back(f);
  }
  return frames;
}

std::u32string LatinCharacters() {
  std::u32string characters;
  for (char32_t c = U'A'; c <= U'Z'; ++c) characters += c;
  for (char32_t c = U'a'; c <= U'z'; ++c) characters += c;
  characters += U"!%&'()=[]?/+-.:_";
  return characters;
}

constexpr int kLatinSize = 14;

// The Latin glyphs rendered at `size` with their baseline at row `baseline`. Letters are drawn 2
// pixels left of the pen and advance by their width minus 4 (the widths measured from the Latin
// font), so the ink starts at column 5 to leave one pixel between letters; a smaller glyph keeps to
// the middle of the Latin font's place for it.
std::vector<u8> LatinSheet(int size, int baseline) {
  std::vector<KitFrame> frames;
  for (char32_t c : LatinCharacters()) {
    KitFrame f(18, 20);
    const RenderedGlyph glyph = Renderer().Render(c, size);
    const int room = Renderer().Render(c, kLatinSize).width;
    Stamp(f, glyph, 5 + (room - glyph.width) / 2, baseline, Shade{kRampGrey, 9, 15});
    frames.push_back(f);
  }
  return EncodeK12(SheetOf(frames));
}

}  // namespace

std::vector<u8> MakeDigitsFont() {
  // Full ink from three quarters coverage: a stroke's core is full ink, not only its middle.
  constexpr int kFull = 192;
  const Shade variants[4] = {
      {kRampGrey, 9, 15, kFull}, {kRampYellow, 8, 15, kFull}, {kRampCyan, 8, 15, kFull}, {kRampRed, 8, 15, kFull}};
  const char32_t characters[12] = {U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U'+', U'-'};
  std::vector<KitFrame> frames;
  for (const Shade& shade : variants) {
    for (int i = 0; i < 12; ++i) {
      KitFrame f(9, 14);
      // A bold cut: the ranking lays its checkered band over the player's place number, which leaves
      // every other pixel of it, and strokes two pixels wide still read whole through that. Digits
      // are drawn 8 pixels apart: their ink stays in columns 1 to 7, centred.
      const RenderedGlyph glyph = Renderer().RenderBold(characters[i], 12);
      const int left = i < 10 ? 1 + (glyph.width < 7 ? (7 - glyph.width) / 2 : 0) : 1;
      Stamp(f, glyph, left, 11, shade);
      frames.push_back(f);
    }
  }
  return EncodeK12(SheetOf(frames));
}

std::vector<u8> MakeLatinFont() { return LatinSheet(kLatinSize, 15); }

// Text is drawn 5 rows above its y: the baseline at row 10 ends the ink 4 rows below the y.
std::vector<u8> MakeLatinCaptionFont() { return LatinSheet(12, 10); }

std::vector<u8> MakeKanaFont() { return EncodeK12(SheetOf(KanaFrames(Shade{kRampGrey, 9, 15}))); }

std::vector<u8> MakeDungeonKanaFont() {
  std::vector<KitFrame> frames = KanaFrames(Shade{kRampGrey, 9, 15});
  const std::vector<KitFrame> greyed = KanaFrames(Shade{kRampGrey, 4, 8});
  frames.insert(frames.end(), greyed.begin(), greyed.end());
  return EncodeK12(SheetOf(frames));
}
