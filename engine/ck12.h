// One loaded .k12 picture: frames of run-length coded 8-bit rows with 256-colour palettes, and the
// blitters that draw its frames.
//
// File: u16 frame count N at offset 6, N u32 frame offsets at 8, then palettes of 768 bytes (RGB).
// Frame: u16 width at 4, height at 6, palette number at 8, u8 top at 11 and bottom at 12 (empty
// rows), then one row record per remaining row from offset 16: u16 length L, and when L > 0 the
// row data u16 skip, then runs {u16 count, count pixel bytes, u16 skip} whose skips and counts
// add up to the width.
#pragma once

#include <vector>

#include "engine/surface.h"
#include "engine/types.h"

// One opaque run of a row record, found when the picture is loaded, so that the blitters reach each
// run directly instead of walking the row's chain of count and skip words.
struct K12Run {
  u16 pos;     // the run's first column inside the frame
  u16 count;   // its pixels, at least one
  u32 pixels;  // the offset of its first pixel in the file image
};

struct K12Frame {
  u16 width = 0;
  u16 height = 0;
  u16 palette = 0;
  u8 top = 0;
  u8 bottom = 0;
  const u8* rows = nullptr;  // the first row record
  // Row record i holds runs[runStarts[i]] up to runs[runStarts[i + 1]]; the runs' pixels are
  // offsets from image.
  const K12Run* runs = nullptr;
  const u32* runStarts = nullptr;
  const u8* image = nullptr;
};

// True when the image is a well-formed picture: the offset table and every frame header inside
// the file, every row record inside the file, and every row's skips and counts adding up to the
// frame's width exactly at the end of its data.
bool CheckK12Image(const u8* image, u32 size);

class CK12 {
 public:
  CK12() = default;
  virtual ~CK12();
  CK12(const CK12&) = delete;
  CK12& operator=(const CK12&) = delete;

  // Takes ownership of a block from malloc. With no block nothing changes. A picture that fails
  // CheckK12Image is refused: the block is freed, the old picture stays, and the answer is -1.
  int Load(u8* image, u32 imageSize);
  virtual void Release();  // calls Free
  virtual void Free();

  bool Empty() const { return fileImage == nullptr; }
  u16 FrameCount() const;
  // The frame's header; false for a frame number (taken as u16) not below the frame count.
  bool GetFrame(i32 frame, K12Frame* out) const;
  // The 768-byte palette of that number, or nullptr when it does not lie inside the file.
  const u8* Palette(u32 number) const;

  // Unclipped: the caller keeps the frame inside the target.
  void Draw(const SurfaceDesc& target, i32 x, i32 y, i32 frame) const;
  void DrawClipped(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame) const;
  // target = table[pixel]; with no table the same as DrawClipped.
  void DrawRemapped(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame,
                    const u8* table) const;
  // Only the pixels whose column plus row inside the frame is odd.
  void DrawChecker(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame) const;
  // Row i (from the first row record) shifted right by rowShifts[i]; target = table[pixel].
  void DrawWave(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame,
                const u8* table, const i16* rowShifts) const;
  // Under each opaque pixel: target = table[target].
  void RemapUnder(const SurfaceDesc& target, const SurfaceDesc& clip, i32 x, i32 y, i32 frame,
                  const u8* table) const;

  // Scaled to w x h. DrawScaled clips rows only (the caller keeps x .. x + w inside the target);
  // DrawScaledClipped clips to the whole target and fills the end of enlarged runs.
  void DrawScaled(i32 w, i32 h, const SurfaceDesc& target, i32 x, i32 y, i32 frame) const;
  void DrawScaledClipped(i32 w, i32 h, const SurfaceDesc& target, i32 x, i32 y, i32 frame) const;
  // Centred on the frame's own place: at x + (W - w) / 2, y + (H - h) / 2.
  void DrawScaledCentred(i32 w, i32 h, const SurfaceDesc& target, i32 x, i32 y, i32 frame) const;
  void DrawScaledByFactor(float factor, const SurfaceDesc& target, i32 x, i32 y, i32 frame) const;

  u8* fileImage = nullptr;
  const u8* frameOffsets = nullptr;
  const u8* palettes = nullptr;
  u32 size = 0;

 private:
  // Every frame's runs, and where each frame's row starts lie in runStarts.
  std::vector<K12Run> runs_;
  std::vector<u32> runStarts_;
  std::vector<u32> frameRowStarts_;
};

// The shared picture objects; each scene's loader replaces them.
extern CK12 g_sceneImage;
extern CK12 g_helpImage;
extern CK12 g_mboxTImage;
extern CK12 g_mboxImage;
extern CK12 g_cursImage;
extern CK12 g_effectImage;
extern CK12 g_fnumFont;
extern CK12 g_fkanaFont;
extern CK12 g_falfFont;
extern CK12 g_falf2Font;
extern CK12 g_spareFont;  // never loaded
constexpr int kSpriteSetCount = 64;
extern CK12 g_spriteSets[kSpriteSetCount];
extern CK12 g_tileSheet;
