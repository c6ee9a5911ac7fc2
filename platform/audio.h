// The sound device: 64 voices, one for each sound slot of the game. A voice holds one sound,
// converted to the device's own format when it is loaded, and plays it once or looping; it can be
// stopped (which rewinds it) and asked for its status. A voice's sound is replaced only under the
// device lock, so the mixer never sees a half-loaded voice.
//
// Real runs use SDL's audio device, mixed by our own code. Unit tests install a fake device. A run
// without a usable device (SDL_AUDIODRIVER naming no available driver, or no sound hardware) gets
// false from OpenAudio and stays silent.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat {

constexpr int kAudioVoices = 64;

// PCM as the "fmt " chunk of a WAV file describes it.
struct PcmFormat {
  std::uint16_t formatTag = 0;  // 1: integer PCM; nothing else is played
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSec = 0;
  std::uint32_t avgBytesPerSec = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
};

enum class VoiceStatus {
  None,     // nothing loaded
  Stopped,  // loaded, not playing
  Playing,
  Lost,     // the device lost the voice's sound; it must be loaded again
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // false when there is no usable device.
  virtual bool Open() = 0;
  // Frees every voice and closes the device.
  virtual void Close() = 0;
  virtual bool IsOpen() = 0;
  // Converts the PCM data to the device format and puts it into the voice in place of what it held
  // (stopped, at its start). false, with the voice left empty, when the format is not playable, the
  // data holds no whole sample frame or memory runs out.
  virtual bool LoadVoice(int voice, const PcmFormat& format, const void* data, std::size_t size) = 0;
  virtual void FreeVoice(int voice) = 0;
  // Plays from the current position. false when the voice was lost (or holds nothing).
  virtual bool PlayVoice(int voice, bool loop) = 0;
  // Stops the voice and rewinds it to its start.
  virtual void StopVoice(int voice) = 0;
  virtual VoiceStatus GetVoiceStatus(int voice) = 0;
};

// Installs the device to use from now on (tests); nullptr goes back to the system's device.
void SetAudioDevice(AudioDevice* device);
AudioDevice& CurrentAudioDevice();

// The current device's operations. Voice numbers outside 0..63 are refused (false, None).
bool OpenAudio();
void CloseAudio();
bool IsAudioOpen();
bool LoadVoice(int voice, const PcmFormat& format, const void* data, std::size_t size);
void FreeVoice(int voice);
// In script mode each start is written to the event log as "sound play V" or "sound loop V".
bool PlayVoice(int voice, bool loop);
void StopVoice(int voice);
VoiceStatus GetVoiceStatus(int voice);

}  // namespace plat
