// Fonts and pictures for the widget tests, and a reader of what the widgets drew. Every glyph of
// the test fonts is one pixel whose colour names the glyph, so a row of text reads back from the
// surface: digits (variant x 12 + digit) are colours 1..52, Latin glyphs 60..127 and kana glyphs
// 130..216. The scene picture's frame k is one pixel of colour k (background 255), loaded only by
// the tests that look at pictures, so that its pixels never mix with the text.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ck12.h"
#include "engine/score_list.h"
#include "engine/surface.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/state/records.h"
#include "platform/fake/fake_platform.h"
#include "tests/engine/k12_builder.h"
#include "tests/shell/fake_screen.h"

namespace widget_test {

constexpr int kDigitColour = 1;
constexpr int kLatinColour = 60;
constexpr int kKanaColour = 130;
constexpr u8 kBackground = 255;

inline void LoadMarkers(CK12& image, int frames, int firstColour, int modulo) {
  std::vector<TestFrame> list;
  for (int k = 0; k < frames; ++k) list.push_back(TestFrame{1, 1, {firstColour + k % modulo}, 0});
  const std::vector<u8> bytes = BuildK12(list);
  image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size()));
}

inline void LoadFonts() {
  LoadMarkers(g_fnumFont, kNumberFrames, kDigitColour, kNumberFrames);
  LoadMarkers(g_falfFont, kAlphabetGlyphs, kLatinColour, kAlphabetGlyphs);
  LoadMarkers(g_falf2Font, kAlphabetGlyphs, kLatinColour, kAlphabetGlyphs);
  LoadMarkers(g_fkanaFont, 3 * kKanaGlyphs, kKanaColour, kKanaGlyphs);
  std::fill(std::begin(g_numWidths), std::end(g_numWidths), 8);
  std::fill(std::begin(g_alfWidths), std::end(g_alfWidths), 8);
  std::fill(std::begin(g_alf2Widths), std::end(g_alf2Widths), 8);
  std::fill(std::begin(g_kanaWidths), std::end(g_kanaWidths), 8);
}

inline void LoadSceneMarkers() { LoadMarkers(g_sceneImage, 246, 0, 256); }

inline void FreeImages() {
  for (CK12* image : {&g_fnumFont, &g_falfFont, &g_falf2Font, &g_fkanaFont, &g_sceneImage, &g_helpImage}) {
    image->Release();
  }
}

// One glyph found on the surface.
struct Glyph {
  int x;
  std::string text;
  int variant;  // of a digit; -1 otherwise
};

inline std::vector<Glyph> ReadGlyphs(const SurfaceDesc& s, int x0, int y0, int x1, int y1) {
  std::vector<Glyph> found;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const int c = s.bits[y * s.width + x];
      // A glyph is a lone pixel: outlines and bars (runs of one colour) are not text.
      const bool run = (x > 0 && s.bits[y * s.width + x - 1] == c) || (x + 1 < s.width && s.bits[y * s.width + x + 1] == c);
      if (run || c == kBackground) continue;
      if (c >= kDigitColour && c < kDigitColour + kNumberFrames) {
        const int frame = c - kDigitColour;
        const int k = frame % 12;
        found.push_back({x, k < 10 ? std::string(1, static_cast<char>('0' + k)) : k == 10 ? "+" : "-", frame / 12});
      } else if (c >= kLatinColour && c < kLatinColour + kAlphabetGlyphs) {
        const int g = c - kLatinColour;
        const char ch = g < 26 ? static_cast<char>('A' + g) : g < 52 ? static_cast<char>('a' + g - 26) : g_alphabetSymbols[g - 52];
        found.push_back({x + (g < 52 ? 2 : 0), std::string(1, ch), -1});
      } else if (c >= kKanaColour && c < kKanaColour + kKanaGlyphs) {
        const int g = c - kKanaColour;
        std::string bytes = g == 85 ? "\x81\x5B" : g == 86 ? "\x81\x45" : std::string{'\x83', static_cast<char>(0x40 + g)};
        found.push_back({x + 1, bytes, -1});
      }
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const Glyph& a, const Glyph& b) { return a.x < b.x; });
  return found;
}

// The text of a widget drawn at row y from x0 to x1 (blanks do not show): rows y - 1 to y + 6.
inline std::string ReadLine(const SurfaceDesc& s, int y, int x0 = 0, int x1 = 639) {
  std::string text;
  for (const Glyph& g : ReadGlyphs(s, x0, y - 1, x1, y + 6)) text += g.text;
  return text;
}

// The digit variants of the digits read, in order.
inline std::string ReadVariants(const SurfaceDesc& s, int y, int x0 = 0, int x1 = 639) {
  std::string text;
  for (const Glyph& g : ReadGlyphs(s, x0, y - 1, x1, y + 6)) {
    if (g.variant >= 0) text += static_cast<char>('0' + g.variant);
  }
  return text;
}

// A named unit in slot index with plain stats.
inline UnitRecord& MakeUnit(int index, const char* name, u16 force, u8 unitClass = 1) {
  UnitRecord& u = g_units[index];
  u = UnitRecord{};
  std::snprintf(u.name, sizeof u.name, "%s", name);
  u.team = -1;
  u.hp = 200;
  u.force = force;
  u.unitClass = unitClass;
  return u;
}

inline void ClearCompany() {
  for (UnitRecord& u : g_units) u = UnitRecord{};
  for (RecruitRecord& r : g_recruits) r = RecruitRecord{};
  for (WeaponRecord& w : g_armoury) w = WeaponRecord{};
  g_progress = GameProgress{};
  g_progress.turn = 1;
  g_progress.phase = 1;
  g_listWindow = ListWindowState{};
}

// The screen, the fonts and a 48-entry sorted list, torn down again after each test.
class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadFonts();
    screen.Fill(kBackground);
    std::fill(screen.back().begin(), screen.back().end(), kBackground);
    g_sortedList.Alloc(48);
    ClearCompany();
  }
  void TearDown() override {
    FreeImages();
    g_sortedList.Free();
    ClearCompany();
  }
  std::string Line(int y, int x0 = 0, int x1 = 639) { return ReadLine(g_screen, y, x0, x1); }
  u8 Pixel(int x, int y) const { return screen[static_cast<std::size_t>(y * 640 + x)]; }

  plat::FakePlatform platform;
  FakeScreen screen{platform};
};

}  // namespace widget_test
