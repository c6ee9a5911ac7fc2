// The paletted display: the 640x480 8-bit screen bitmap shown at zoom 1, 2 or 3, its palette,
// presenting and clearing the screen, the screenshot file and the global hot keys.
#pragma once

#include <string>
#include <vector>

#include "engine/surface.h"
#include "engine/types.h"
#include "platform/window.h"

using Rgb = plat::Rgb;

struct DibEntry {
  std::vector<u8> pixels;
  u16 x = 0, y = 0;
  u16 width = 0, height = 0;
  u16 pitch = 0;  // the width rounded up to a multiple of 4
};

class DisplayDib {
 public:
  DisplayDib();

  int Alloc(int count);
  int CreateDib(int index, int width, int height);
  void FreeDib(int index);
  void FreeAll();
  void Fill(int index, u8 colour);
  u8* Bits(int index);
  const DibEntry* Entry(int index) const;
  // Shows an entry in the game window now, through the colour table, at the zoom.
  void PaintToWindow(int index);

  void SetColour(int index, u8 r, u8 g, u8 b);
  void GetColour(int index, u8* r, u8* g, u8* b) const;
  void SetColourRange(const Rgb* rgb, int first, int last);
  void GetColourRange(Rgb* rgb, int first, int last) const;
  // Puts the fixed colours 0..9 and 246..255 in place and the zoom back to 1.
  void InitFromSystemPalette();
  // Writes an entry as an 8-bit bitmap file with the given palette; false when it was not written.
  bool SaveAsBmp(int index, const std::string& path, const Rgb* rgb) const;

  int count() const { return static_cast<int>(entries_.size()); }
  const Rgb* colours() const { return colours_; }

  float scale = 1.0f;
  u8 displayBits = 32;

 private:
  std::vector<DibEntry> entries_;
  Rgb colours_[256] = {};
};

// Shows the screen now; with pump 1 then dispatches pending events and answers -1 when a quit
// event is next.
int PresentFrame(int pump);
void ClearScreen();
i32 HandleGlobalHotkeys(i32 counter);
const char* GetGameVersion(int* length);
void AdjustPaletteBrightness(int delta);
// Colours 10..245 of the window palette from the palette that frame 0 of the cursor picture names,
// then the game palette (with or without the green ramp).
void ApplyScenePalette(int withRamp);
void RemapRect(const SurfaceDesc& surface, i32 x, i32 y, i32 width, i32 height, const u8* table);
void FrameRectClipped(const SurfaceDesc& surface, i32 x, i32 y, i32 width, i32 height, u8 colour);
