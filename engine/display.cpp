/*
 * Keeps 8-bit indexed pixel buffers in DisplayDib together with a 256-colour table that turns them
 * into screen colours. Alloc sets the number of entries and CreateDib gives each entry its zeroed
 * pixels. Bits, Fill and PaintToWindow work on entries by index and ignore any index out of range.
 * The free functions act on the main window's display and palette: they present frames, clear the
 * screen, handle the Ctrl hot keys, shift the game colours and remap or frame rectangles in a
 * surface.
 */
#include "engine/display.h"

#include <cstring>
#include <new>

#include "engine/edition.h"
#include "engine/file.h"
#include "engine/input.h"
#include "engine/mem_fail.h"
#include "engine/message_box.h"
#include "engine/message_pump.h"
#include "engine/paths.h"
#include "engine/strings.h"
#include "engine/window_main.h"
#include "platform/bmp.h"
#include "platform/keys.h"

SurfaceDesc g_screen;
SurfaceDesc g_backBuffer;

namespace {

// The fixed colours below and above the game's 236: the first and last ten entries.
constexpr Rgb kFixedColours[20] = {
    {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

}  // namespace

// Only the 20 fixed colours are set here; entries 10..245 stay black until a palette is loaded.
DisplayDib::DisplayDib() { InitFromSystemPalette(); }

int DisplayDib::Alloc(int count) {
  // Any earlier entries and their pixels are discarded first. The new entries are empty until
  // CreateDib runs on them.
  FreeAll();
  try {
    entries_.resize(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    NoteAllocFailure();
    // The resize leaves the vector as it was, which is empty after FreeAll, so count() is 0.
    return -1;
  }
  return 0;
}

int DisplayDib::CreateDib(int index, int width, int height) {
  if (index < 0 || index >= count()) return -1;
  FreeDib(index);
  DibEntry& e = entries_[index];
  e.width = static_cast<u16>(width);
  e.height = static_cast<u16>(height);
  // Rows are padded to 4 bytes, so width 641 gives pitch 644.
  e.pitch = static_cast<u16>((width + 3) & ~3);
  try {
    e.pixels.assign(static_cast<std::size_t>(e.pitch) * e.height, 0);
  } catch (const std::bad_alloc&) {
    NoteAllocFailure();
    return -1;
  }
  return 0;
}

void DisplayDib::FreeDib(int index) {
  if (index < 0 || index >= count()) return;
  // The slot itself stays, so other indices keep their meaning.
  entries_[index] = DibEntry{};
}

void DisplayDib::FreeAll() {
  entries_.clear();
  entries_.shrink_to_fit();
}

void DisplayDib::Fill(int index, u8 colour) {
  if (index < 0 || index >= count()) return;
  std::vector<u8>& p = entries_[index].pixels;
  // An entry that has not been created has no bytes, so nothing is written.
  std::memset(p.data(), colour, p.size());
}

u8* DisplayDib::Bits(int index) {
  // Gives nullptr for entries that have not been created.
  if (index < 0 || index >= count() || entries_[index].pixels.empty()) return nullptr;
  return entries_[index].pixels.data();
}

const DibEntry* DisplayDib::Entry(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return &entries_[index];
}

void DisplayDib::PaintToWindow(int index) {
  const DibEntry* e = Entry(index);
  if (!e || e->pixels.empty() || !plat::HasGameWindow()) return;
  plat::PresentFrame8(e->pixels.data(), e->width, e->height, e->pitch, colours_, scale);
}

void DisplayDib::SetColour(int index, u8 r, u8 g, u8 b) {
  if (index < 0 || index > 255) return;
  colours_[index] = Rgb{r, g, b};
}

void DisplayDib::GetColour(int index, u8* r, u8* g, u8* b) const {
  const Rgb c = (index >= 0 && index <= 255) ? colours_[index] : Rgb{0, 0, 0};
  *r = c.r;
  *g = c.g;
  *b = c.b;
}

void DisplayDib::SetColourRange(const Rgb* rgb, int first, int last) {
  // rgb is indexed like colours_, not from its start, so it must be a full table covering index
  // last.
  for (int i = first; i <= last && i <= 255; ++i) {
    if (i >= 0) colours_[i] = rgb[i];
  }
}

void DisplayDib::GetColourRange(Rgb* rgb, int first, int last) const {
  for (int i = first; i <= last && i <= 255; ++i) {
    if (i >= 0) rgb[i] = colours_[i];
  }
}

void DisplayDib::InitFromSystemPalette() {
  scale = 1.0f;
  displayBits = static_cast<u8>(plat::DisplayBitsPerPixel());
  // Fills 0..9 and 246..255 only, the range SetColourRange(…, 10, 245) leaves alone.
  for (int i = 0; i < 10; ++i) {
    colours_[i] = kFixedColours[i];
    colours_[246 + i] = kFixedColours[10 + i];
  }
}

bool DisplayDib::SaveAsBmp(int index, const std::string& path, const Rgb* rgb) const {
  const DibEntry* e = Entry(index);
  if (!e || e->pixels.empty()) return false;
  const std::vector<u8> image = plat::EncodeBmp8(e->pixels.data(), e->width, e->height, e->pitch, rgb);
  File file;
  if (file.Open(path, 4) != 0) return false;
  const bool written = file.Write(image.data(), static_cast<u32>(image.size())) == 1;
  // The result is false when closing fails, even after a full write.
  return file.Close() == 0 && written;
}

// --- Start-up and frame presentation --------------------------------------------------------------

int PresentFrame(int pump) {
  g_mainWindow.Redraw();
  if (pump == 1 && PumpMessages() == -1) return -1;
  return 0;
}

void ClearScreen() {
  // Sets every byte of the 640x480 screen to index 16.
  if (g_screen.bits) std::memset(g_screen.bits, 16, 640 * 480);
}

const char* GetGameVersion(int* length) {
  if (length) *length = static_cast<int>(std::strlen(g_edition.versionText));
  return g_edition.versionText;
}

i32 HandleGlobalHotkeys(i32) {
  // Nothing happens without Ctrl. The counter argument is not used and the result is always 0.
  if (!(g_inputKeys & kInCtrl)) return 0;
  // The high bit of the key state means the key is down. V is tested first, so Ctrl+V+S shows only
  // the version box.
  if (GetKeyStateIfActive('V') & 0x8000) {
    std::string text = "Game Version : ";
    text += GetGameVersion(nullptr);
    text += "\n\n";
    text += Cp932("Kestrelmoor Lumenhold 開発チーム");
    ShowMessageBox(0, text, ProgramCaption());
    ResetInput();
    return 0;
  }
  if (GetKeyStateIfActive('S') & 0x8000) {
    // The screenshot saves entry 0 with the window palette, not the display's colour table.
    g_mainWindow.display.SaveAsBmp(0, MakeDataPath("scr_shot.bmp"), g_mainWindow.palette);
    ResetInput();
  }
  return 0;
}

void AdjustPaletteBrightness(int delta) {
  auto clamp = [delta](u8 c) {
    const int v = c + delta;
    return static_cast<u8>(v < 0 ? 0 : v > 255 ? 255 : v);
  };
  // Only colours 10..235 change, clamped: delta 20 turns 250 into 255.
  for (int i = 10; i <= 235; ++i) {
    Rgb& c = g_mainWindow.palette[i];
    c = Rgb{clamp(c.r), clamp(c.g), clamp(c.b)};
  }
}

// There is no clipping; each row is addressed from surface.width, and the table maps every index.
void RemapRect(const SurfaceDesc& surface, i32 x, i32 y, i32 width, i32 height, const u8* table) {
  for (i32 row = 0; row < height; ++row) {
    u8* p = surface.bits + static_cast<std::ptrdiff_t>(y + row) * surface.width + x;
    for (i32 col = 0; col < width; ++col) p[col] = table[p[col]];
  }
}

void FrameRectClipped(const SurfaceDesc& surface, i32 x, i32 y, i32 width, i32 height, u8 colour) {
  // Clips on all four edges: x -5 with width 20 becomes x 0 with width 15.
  if (x < 0) {
    width += x;
    x = 0;
  }
  if (y < 0) {
    height += y;
    y = 0;
  }
  if (x + width > surface.width) width = surface.width - x;
  if (y + height > surface.height) height = surface.height - y;
  if (width <= 0 || height <= 0) return;
  u8* top = surface.bits + static_cast<std::ptrdiff_t>(y) * surface.width + x;
  u8* bottom = top + static_cast<std::ptrdiff_t>(height - 1) * surface.width;
  std::memset(top, colour, static_cast<std::size_t>(width));
  std::memset(bottom, colour, static_cast<std::size_t>(width));
  // The sides are drawn on every row, including the top and bottom rows already filled.
  for (i32 row = 0; row < height; ++row) {
    u8* line = top + static_cast<std::ptrdiff_t>(row) * surface.width;
    line[0] = colour;
    line[width - 1] = colour;
  }
}
