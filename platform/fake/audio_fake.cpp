/*
 * Stands in for a sound device by keeping a record for each voice slot and a log line for each
 * change instead of playing anything. Voice calls other than LoseVoice and FinishVoice do nothing
 * or fail while the device is closed, and Close wipes every slot.
 */
#include "platform/fake/audio_fake.h"

#include "platform/audio_mixer.h"

namespace plat {

bool FakeAudioDevice::Open() {
  if (noDevice) return false;
  // Logs only the change from closed to open, so a second Open adds no line.
  if (!open) log.push_back("open");
  open = true;
  return true;
}

void FakeAudioDevice::Close() {
  if (!open) return;
  voices = {};
  open = false;
  log.push_back("close");
}

bool FakeAudioDevice::LoadVoice(int voice, const PcmFormat& format, const void* data, std::size_t size) {
  if (!open) return false;
  Voice& v = voices[voice];
  // The slot is cleared before converting, so a sound the conversion refuses leaves it unloaded
  // with status None.
  v = Voice{};
  MixSound converted;
  if (!ConvertToDeviceFormat(format, data, size, 44100, &converted)) return false;
  v.loaded = true;
  v.format = format;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  v.data.assign(bytes, bytes + size);
  v.deviceFrames = converted.frames();
  v.status = VoiceStatus::Stopped;
  log.push_back("load " + std::to_string(voice));
  return true;
}

void FakeAudioDevice::FreeVoice(int voice) {
  if (!open || !voices[voice].loaded) return;
  voices[voice] = Voice{};
  log.push_back("free " + std::to_string(voice));
}

bool FakeAudioDevice::PlayVoice(int voice, bool loop) {
  if (!open) return false;
  Voice& v = voices[voice];
  if (!v.loaded || v.status == VoiceStatus::Lost) return false;
  v.status = VoiceStatus::Playing;
  v.loop = loop;
  ++v.plays;
  log.push_back((loop ? "loop " : "play ") + std::to_string(voice));
  return true;
}

void FakeAudioDevice::StopVoice(int voice) {
  if (!open) return;
  Voice& v = voices[voice];
  if (v.status == VoiceStatus::Playing) v.status = VoiceStatus::Stopped;
  // Logged even when the voice was not playing; a Lost voice stays Lost.
  log.push_back("stop " + std::to_string(voice));
}

VoiceStatus FakeAudioDevice::GetVoiceStatus(int voice) {
  return open ? voices[voice].status : VoiceStatus::None;
}

void FakeAudioDevice::LoseVoice(int voice) {
  if (voices[voice].loaded) voices[voice].status = VoiceStatus::Lost;
}

void FakeAudioDevice::FinishVoice(int voice) {
  if (voices[voice].status == VoiceStatus::Playing && !voices[voice].loop) {
    voices[voice].status = VoiceStatus::Stopped;
  }
}

}  // namespace plat
