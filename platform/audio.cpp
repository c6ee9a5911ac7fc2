/*
 * Forwards each audio call to the device in use: the one installed by SetAudioDevice, or the SDL
 * device when none is installed. Voice numbers are range-checked here before they reach the
 * device, and a voice start that the device confirms is written as an event.
 */
#include "platform/audio.h"

#include <atomic>
#include <string>

#include "platform/script.h"
#include "platform/sdl/audio_sdl.h"

namespace plat {
namespace {

std::atomic<AudioDevice*> g_audioDevice{nullptr};

// Rejects negative numbers and those of kAudioVoices or more, so a device only sees 0..63.
bool ValidVoice(int voice) { return voice >= 0 && voice < kAudioVoices; }

}  // namespace

void SetAudioDevice(AudioDevice* device) { g_audioDevice.store(device); }

AudioDevice& CurrentAudioDevice() {
  AudioDevice* device = g_audioDevice.load();
  return device ? *device : SdlAudioDevice();
}

bool OpenAudio() { return CurrentAudioDevice().Open(); }
void CloseAudio() { CurrentAudioDevice().Close(); }
bool IsAudioOpen() { return CurrentAudioDevice().IsOpen(); }

bool LoadVoice(int voice, const PcmFormat& format, const void* data, std::size_t size) {
  return ValidVoice(voice) && CurrentAudioDevice().LoadVoice(voice, format, data, size);
}

void FreeVoice(int voice) {
  if (ValidVoice(voice)) CurrentAudioDevice().FreeVoice(voice);
}

bool PlayVoice(int voice, bool loop) {
  if (!ValidVoice(voice)) return false;
  // Only a start the device reports as successful is logged, so a refused voice leaves no event.
  const bool started = CurrentAudioDevice().PlayVoice(voice, loop);
  if (started) LogEvent(std::string(loop ? "sound loop " : "sound play ") + std::to_string(voice));
  return started;
}

void StopVoice(int voice) {
  if (ValidVoice(voice)) CurrentAudioDevice().StopVoice(voice);
}

VoiceStatus GetVoiceStatus(int voice) {
  return ValidVoice(voice) ? CurrentAudioDevice().GetVoiceStatus(voice) : VoiceStatus::None;
}

}  // namespace plat
