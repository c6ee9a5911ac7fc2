// The Ogg Vorbis loader on any bytes: a damaged stream is refused or decoded as far as it goes.
#include <cstdint>

#include "engine/sound.h"
#include "platform/fake/audio_fake.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static plat::ScopedFakeAudio audio;
  static const int opened = InitDirectSound();
  if (opened != 0 || size > 0xFFFFFFFFu) return 0;
  LoadOggIntoSlot(2, data, static_cast<u32>(size), 2);
  return 0;
}
