// The save loader on any input. An even first byte: the rest is a save file, checked and unpacked
// and, when it passes, copied into the records and checked as a loaded game. An odd first byte: the
// rest is a raw image (zero-padded), which is saved into a container that must load back to the
// same bytes before the records are checked; so the record check sees arbitrary records too.
#include <cstdlib>
#include <cstring>
#include <memory>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static SaveImage* image = new SaveImage;
  const u8 mode = data[0];
  ++data;
  --size;

  if ((mode & 1) == 0) {
    if (size > kSaveFileLimit + 1) return 0;
    std::vector<u8> file(data, data + size);
    if (DecodeSaveFile(file.data(), static_cast<u32>(file.size()), image) == SaveFault::None) LoadRecords(*image);
    return 0;
  }

  std::unique_ptr<SaveImage> original(new SaveImage());
  std::memcpy(original.get(), data, size < sizeof(SaveImage) ? size : sizeof(SaveImage));
  ByteBuffer file;
  const i64 fileSize = EncodeSaveFile(*original, static_cast<u8>(mode >> 1), &file);
  if (fileSize < 0 || fileSize > kSaveFileLimit) std::abort();
  if (DecodeSaveFile(file.data(), static_cast<u32>(fileSize), image) != SaveFault::None) std::abort();
  if (std::memcmp(image, original.get(), sizeof(SaveImage)) != 0) std::abort();
  LoadRecords(*image);
  return 0;
}
