// The WAV loader on any bytes: a damaged image is refused, never read past its end.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/sound.h"
#include "platform/fake/audio_fake.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static plat::ScopedFakeAudio audio;
  static const int opened = InitDirectSound();
  if (opened != 0 || size > 0xFFFFFFFFu) return 0;
  u8* image = static_cast<u8*>(std::malloc(size ? size : 1));
  if (size) std::memcpy(image, data, size);
  LoadWavIntoSlot(1, image, static_cast<u32>(size));
  return 0;
}
