// The 64 sound slots and the device voices that play them.
#include <cstdlib>
#include <cstring>

#include "engine/le_bytes.h"
#include "engine/sound.h"
#include "platform/audio.h"

// Slot i holds a format block and sample data. g_soundBuffers[i] is true only while device voice i
// has been loaded from slot i.
SoundSlot g_soundSlots[kSoundSlots];
bool g_soundBuffers[kSoundSlots];
u16 g_soundFlags = 0;

namespace {

bool ValidSlot(int slot) { return slot >= 0 && slot < kSoundSlots; }

bool DeviceOpen() { return (g_soundFlags & kSoundDeviceOpen) != 0; }

// The PCM description of a "fmt " chunk; false when the chunk is too short to hold one.
bool ReadPcmFormat(const ByteBuffer& chunk, plat::PcmFormat* format) {
  // The 16 bytes are read little-endian as tag, channels, rate, average byte rate, block alignment
  // and bits per sample. Any further bytes are ignored.
  if (!chunk.data() || chunk.size() < 16) return false;
  const u8* p = chunk.data();
  format->formatTag = ReadLe16(p);
  format->channels = ReadLe16(p + 2);
  format->samplesPerSec = ReadLe32(p + 4);
  format->avgBytesPerSec = ReadLe32(p + 8);
  format->blockAlign = ReadLe16(p + 12);
  format->bitsPerSample = ReadLe16(p + 14);
  return true;
}

void ReleaseBuffer(int slot) {
  // A slot with no loaded voice is passed over, so releasing twice frees the device voice once.
  if (!g_soundBuffers[slot]) return;
  plat::FreeVoice(slot);
  g_soundBuffers[slot] = false;
}

}  // namespace

void SoundSlot::Assign(u8* formatBlock, u32 formatSize, u8* dataBlock, u32 size) {
  format.AttachOwned(formatBlock, formatSize);
  data.AttachOwned(dataBlock, size);
  dataSize = size;
}

void AssignSoundSlot(int slot, u8* formatBlock, u32 formatSize, u8* dataBlock, u32 size) {
  // No slot takes ownership here, so the blocks are freed on the spot.
  if (!ValidSlot(slot)) {
    std::free(formatBlock);
    std::free(dataBlock);
    return;
  }
  g_soundSlots[slot].Assign(formatBlock, formatSize, dataBlock, size);
}

void FreeSoundData(int slot) {
  if (!ValidSlot(slot)) return;
  SoundSlot& s = g_soundSlots[slot];
  s.format.Free();
  s.data.Free();
  s.dataSize = 0;
}

int InitDirectSound() {
  // Shutting down first releases the voices of any earlier open.
  ShutdownSound();
  g_soundFlags |= kSoundEffectsOn;
  if (!plat::OpenAudio()) {
    // Both flags are cleared, so PlaySoundSlot stays silent.
    g_soundFlags &= static_cast<u16>(~(kSoundDeviceOpen | kSoundEffectsOn));
    return -1;
  }
  g_soundFlags |= kSoundDeviceOpen;
  std::memset(g_soundBuffers, 0, sizeof g_soundBuffers);
  return 0;
}

int InitSound() { return InitDirectSound(); }

void ShutdownSound() {
  if (!DeviceOpen()) return;
  for (int slot = 0; slot < kSoundSlots; ++slot) FreeSoundData(slot);
  for (int slot = 0; slot < kSoundSlots; ++slot) ReleaseBuffer(slot);
  plat::CloseAudio();
  g_soundFlags &= static_cast<u16>(~kSoundDeviceOpen);
}

int CreateSlotBuffer(int slot) {
  // A closed device answers 0 without loading anything. An invalid slot, a short format chunk or a
  // failed load answers 255.
  if (!DeviceOpen()) return 0;
  if (!ValidSlot(slot)) return 255;
  ReleaseBuffer(slot);
  SoundSlot& s = g_soundSlots[slot];
  plat::PcmFormat format;
  if (!ReadPcmFormat(s.format, &format)) return 255;
  if (!plat::LoadVoice(slot, format, s.data.data(), s.dataSize)) {
    // A failed load also drops the slot's data, so later refills stop at the format check.
    FreeSoundData(slot);
    return 255;
  }
  g_soundBuffers[slot] = true;
  return 0;
}

int PlaySoundSlot(int slot, int mode) {
  // The device and effects must both be on; otherwise nothing is done and the answer is 0.
  if ((g_soundFlags & (kSoundDeviceOpen | kSoundEffectsOn)) != (kSoundDeviceOpen | kSoundEffectsOn)) {
    return 0;
  }
  if (!ValidSlot(slot) || !g_soundBuffers[slot]) return -1;
  const plat::VoiceStatus status = plat::GetVoiceStatus(slot);
  // A lost voice is reloaded from the slot's data, and a playing one is stopped so this play
  // restarts it.
  if (status == plat::VoiceStatus::Lost) {
    if (CreateSlotBuffer(slot) != 0) return -1;
  } else if (status == plat::VoiceStatus::Playing) {
    plat::StopVoice(slot);
  }
  // Any other mode only stops or refills the voice. Mode -1 is the looping play that PlaySe asks
  // for.
  if (mode != -1 && mode != 1 && mode != 2) return 0;
  if (!plat::PlayVoice(slot, mode == -1)) {
    // The voice was lost meanwhile: it is refilled, and this play is dropped.
    CreateSlotBuffer(slot);
  }
  return 0;
}

int PlaySe(int slot, int loop) {
  // Slots above kMusicSlot are ignored.
  if (slot > kMusicSlot) return 0;
  return PlaySoundSlot(slot, loop ? -1 : 1);
}

void StopSound(int slot) {
  if (!DeviceOpen() || !ValidSlot(slot) || !g_soundBuffers[slot]) return;
  plat::StopVoice(slot);
}
