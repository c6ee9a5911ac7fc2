// The save loader on any input. An even first byte: the rest is a save file, checked and unpacked
// and, when it passes, copied into the records and checked as a loaded game; its image must then
// save into a container that loads back to the same bytes. An odd first byte: the rest is a raw
// image (zero-padded), copied into the records and checked as a loaded game at once, so that the
// record check sees arbitrary records too. Packing and unpacking a whole image costs far more than
// the rest, so only the images of files that passed are packed again.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/byte_buffer.h"
#include "game/state/save_container.h"
#include "game/state/save_image.h"
#include "game/state/validate_state.h"

namespace {

void LoadRecords(const SaveImage& image) {
  ApplySaveImage(image);
  ValidateLoadedState();
}

// The image must save into a file no larger than the limit that loads back to the same bytes.
void SaveAndLoadBack(const SaveImage& image, u8 seed) {
  static SaveImage* again = new SaveImage;
  ByteBuffer file;
  const i64 fileSize = EncodeSaveFile(image, seed, &file);
  if (fileSize < 0 || fileSize > kSaveFileLimit) std::abort();
  if (DecodeSaveFile(file.data(), static_cast<u32>(fileSize), again) != SaveFault::None) std::abort();
  if (std::memcmp(again, &image, sizeof(SaveImage)) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const u8 mode = data[0];
  ++data;
  --size;

  if ((mode & 1) == 0) {
    if (size > kSaveFileLimit + 1) return 0;
    static SaveImage* decoded = new SaveImage;
    std::vector<u8> file(data, data + size);
    if (DecodeSaveFile(file.data(), static_cast<u32>(file.size()), decoded) != SaveFault::None) return 0;
    LoadRecords(*decoded);
    SaveAndLoadBack(*decoded, static_cast<u8>(mode >> 1));
    return 0;
  }

  // The image is zeroed beyond the input: past what the last input filled it is still zero.
  static SaveImage* image = new SaveImage();
  static std::size_t filled = 0;
  const std::size_t copied = size < sizeof(SaveImage) ? size : sizeof(SaveImage);
  std::memcpy(image, data, copied);
  if (filled > copied) std::memset(reinterpret_cast<u8*>(image) + copied, 0, filled - copied);
  filled = copied;
  LoadRecords(*image);
  return 0;
}
