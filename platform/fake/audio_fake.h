// A sound device for unit tests: it converts like the real one (so it refuses the same sounds) and
// records what the game did with each voice instead of playing it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace plat {

class FakeAudioDevice : public AudioDevice {
 public:
  struct Voice {
    bool loaded = false;
    PcmFormat format;
    std::vector<std::uint8_t> data;  // the PCM bytes as given
    std::size_t deviceFrames = 0;    // frames after conversion to the device format
    VoiceStatus status = VoiceStatus::None;
    bool loop = false;
    int plays = 0;
  };

  bool Open() override;
  void Close() override;
  bool IsOpen() override { return open; }
  bool LoadVoice(int voice, const PcmFormat& format, const void* data, std::size_t size) override;
  void FreeVoice(int voice) override;
  bool PlayVoice(int voice, bool loop) override;
  void StopVoice(int voice) override;
  VoiceStatus GetVoiceStatus(int voice) override;

  // The device drops the voice's sound, as a real one may: its status is Lost until it is loaded
  // again, and playing it fails.
  void LoseVoice(int voice);
  // A voice that plays once reaches its end.
  void FinishVoice(int voice);

  bool noDevice = false;  // Open fails: the game runs without a sound device
  bool open = false;
  std::array<Voice, kAudioVoices> voices;
  // One line per call that changed something: "open", "close", "load V", "free V", "play V",
  // "loop V", "stop V".
  std::vector<std::string> log;
};

// Installs a fresh fake device for the life of the object.
class ScopedFakeAudio {
 public:
  ScopedFakeAudio() { SetAudioDevice(&device); }
  ~ScopedFakeAudio() { SetAudioDevice(nullptr); }
  ScopedFakeAudio(const ScopedFakeAudio&) = delete;
  ScopedFakeAudio& operator=(const ScopedFakeAudio&) = delete;

  FakeAudioDevice device;
};

}  // namespace plat
