// Scaled drawing with integer per-mille steps.
#include "engine/ck12.h"
#include "engine/le_bytes.h"

namespace {

struct ScaledRow {
  u8* line;       // the target row
  i32 width;      // the target's width, for the clipped member
  i64 stepX;      // per mille of a target pixel per frame pixel
  bool clipped;

  void Put(i64 column, u8 pixel) const {
    if (!clipped || (column >= 0 && column < width)) line[column] = pixel;
  }

  void Draw(const u8* record, i32 x) const {
    // The first 16-bit value is the byte length of the rest of the record; a length of 0 means an
    // empty row, and nothing is drawn.
    const u32 length = ReadLe16(record);
    if (length == 0) return;
    const u8* data = record + 2;
    const u8* end = data + length;
    i64 accumulator = 0;
    i64 column = x;
    // Advances the target column over transparent source pixels at the same per-mille rate and
    // keeps the fraction, so that later runs start in the right place.
    auto skip = [&](u32 pixels) {
      accumulator += static_cast<i64>(pixels) * stepX;
      column += accumulator / 1000;
      accumulator %= 1000;
    };
    // A record alternates skip counts and pixel runs. It starts and ends with a skip, and each run
    // is a 16-bit count followed by that many pixel bytes.
    skip(ReadLe16(data));
    data += 2;
    while (data < end) {
      const u32 count = ReadLe16(data);
      const u8* pixels = data + 2;
      for (u32 k = 0; k < count; ++k) {
        // Each source pixel adds stepX and is written accumulator/1000 times. With stepX 1500, the
        // first pixel gives 1 copy (remainder 500), the second gives 2 copies (remainder 0), so 2
        // pixels become 3.
        accumulator += stepX;
        if (accumulator >= 1000) {
          for (i64 n = accumulator / 1000; n > 0; --n) Put(column++, pixels[k]);
          accumulator %= 1000;
        }
      }
      // Enlarged runs would leave one-pixel gaps where the remainder is large.
      if (clipped && count > 0 && accumulator >= 255) Put(column, pixels[count - 1]);
      data = pixels + count;
      skip(ReadLe16(data));
      data += 2;
    }
  }
};

void DrawScaledImpl(const CK12& image, i32 w, i32 h, const SurfaceDesc& target, i32 x, i32 y, i32 frame,
                    bool clipped) {
  K12Frame f;
  // Stops on a missing frame, a non-positive target size or a frame with nothing between top and
  // height. The zero-width check keeps the division below defined.
  if (!image.GetFrame(frame, &f) || w < 1 || h < 1 || f.top >= f.height || f.width == 0) return;
  // Per-mille scale factors, for example w 64 over a frame width of 32 gives 2000, which doubles
  // each pixel.
  const i64 stepX = static_cast<i64>(w) * 1000 / f.width;
  const i64 stepY = static_cast<i64>(h) * 1000 / f.height;
  const i32 rows = f.height - f.top - f.bottom;
  // The frame's top margin is scaled too, so a top of 4 at stepY 2000 starts 8 rows below y.
  i64 row = y + f.top * stepY / 1000;
  // The clipped member returns early when the frame lies wholly above, below, left or right of the
  // target, or has no rows.
  if (clipped && (rows + row < 1 || row >= target.height || static_cast<i64>(x) + f.width < 1 ||
                  x >= target.width || rows == 0)) {
    return;
  }
  const ScaledRow drawer{nullptr, target.width, stepX, clipped};
  const u8* record = f.rows;
  i64 accumulator = 0;
  for (i32 i = 0; i < rows; ++i) {
    // Each source row adds stepY and is drawn once per whole 1000. At stepY 500 only every second
    // source row is emitted; at 2000 each is drawn twice.
    accumulator += stepY;
    while (accumulator >= 1000) {
      accumulator -= 1000;
      // A frame that starts below the target draws nothing, in both members.
      if (row >= target.height) return;
      if (row >= 0) {
        ScaledRow r = drawer;
        r.line = target.bits + row * target.width;
        r.Draw(record, x);
      }
      if (++row >= target.height) return;
    }
    // Moves to the next record by its length plus its 2-byte header, whether or not this row
    // produced any target rows.
    record += ReadLe16(record) + 2;
  }
}

// A float size truncated toward zero; 0 for values that do not fit.
i32 TruncateSize(float value) {
  // Out-of-range values and NaN fail this test, because NaN compares false.
  if (!(value > -1e9f && value < 1e9f)) return 0;
  return static_cast<i32>(value);
}

}  // namespace

void CK12::DrawScaled(i32 w, i32 h, const SurfaceDesc& target, i32 x, i32 y, i32 frame) const {
  DrawScaledImpl(*this, w, h, target, x, y, frame, false);
}

void CK12::DrawScaledClipped(i32 w, i32 h, const SurfaceDesc& target, i32 x, i32 y, i32 frame) const {
  DrawScaledImpl(*this, w, h, target, x, y, frame, true);
}

void CK12::DrawScaledCentred(i32 w, i32 h, const SurfaceDesc& target, i32 x, i32 y, i32 frame) const {
  K12Frame f;
  if (!GetFrame(frame, &f)) return;
  // Shifts the position so the scaled box shares its centre with the unscaled frame: width 32
  // drawn at w 64 moves x by -16. It always draws the clipped way.
  DrawScaledClipped(w, h, target, x + (f.width - w) / 2, y + (f.height - h) / 2, frame);
}

void CK12::DrawScaledByFactor(float factor, const SurfaceDesc& target, i32 x, i32 y, i32 frame) const {
  K12Frame f;
  if (!GetFrame(frame, &f)) return;
  // The frame size is multiplied and truncated, so factor 1.5 on a 40x20 frame draws 60x30
  // centred.
  DrawScaledCentred(TruncateSize(f.width * factor), TruncateSize(f.height * factor), target, x, y, frame);
}
