/*
 * Plays the program's sounds through one SDL audio device, with samples produced by our own
 * AudioMixer. Open starts SDL's audio subsystem, builds the mixer at 44100 Hz and opens a stereo
 * 16-bit device whose callback Fill asks the mixer for samples on SDL's audio thread. Each voice
 * method runs on the caller's thread and holds the device lock while it touches the mixer, so Fill
 * never sees a voice half changed. While no device is open, device_ is 0 and the voice methods
 * answer false or None, or do nothing.
 */
#include "platform/sdl/audio_sdl.h"

#include <SDL.h>

#include <memory>
#include <new>

#include "platform/audio_mixer.h"

namespace plat {
namespace {

constexpr int kDeviceRate = 44100;
// Frames per callback buffer: at 44100 Hz, 1024 frames are about 23 ms of sound.
constexpr Uint16 kDeviceFrames = 1024;

class SdlAudio : public AudioDevice {
 public:
  ~SdlAudio() override { Close(); }

  bool Open() override {
    // A second Open keeps the device already open.
    if (device_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The mixer exists before the device opens, so the first callback already finds it; if it
    // cannot be allocated, the subsystem start is undone.
    try {
      mixer_ = std::make_unique<AudioMixer>(kDeviceRate);
    } catch (const std::bad_alloc&) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = kDeviceRate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = &SdlAudio::Fill;
    // Fill is static, so it gets this object back through userdata.
    want.userdata = this;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts our format to the hardware's itself.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      mixer_.reset();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    // SDL opens devices paused; unpausing starts the callbacks.
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  void Close() override {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // returns after the last callback has finished
    device_ = 0;
    // The mixer goes only after the device is closed, so no callback can still be mixing from it.
    mixer_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() override { return device_ != 0; }

  bool LoadVoice(int voice, const PcmFormat& format, const void* data, std::size_t size) override {
    if (device_ == 0) return false;
    std::unique_ptr<MixSound> sound;
    try {
      sound = std::make_unique<MixSound>();
    } catch (const std::bad_alloc&) {
      FreeVoice(voice);
      return false;
    }
    // A failed conversion still replaces the voice with nothing, so the voice holds no sound
    // afterwards; the answer tells whether the new sound took.
    const bool converted = ConvertToDeviceFormat(format, data, size, kDeviceRate, sound.get());
    if (!converted) sound.reset();
    SDL_LockAudioDevice(device_);
    std::unique_ptr<MixSound> old = mixer_->Replace(voice, std::move(sound));
    SDL_UnlockAudioDevice(device_);
    return converted;  // the old sound is freed here, outside the lock
  }

  void FreeVoice(int voice) override {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    std::unique_ptr<MixSound> old = mixer_->Replace(voice, nullptr);
    SDL_UnlockAudioDevice(device_);
  }

  bool PlayVoice(int voice, bool loop) override {
    if (device_ == 0) return false;
    SDL_LockAudioDevice(device_);
    // Answers whether the voice has a sound, though Play is asked either way.
    const bool has = mixer_->HasSound(voice);
    mixer_->Play(voice, loop);
    SDL_UnlockAudioDevice(device_);
    return has;
  }

  void StopVoice(int voice) override {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    mixer_->Stop(voice);
    SDL_UnlockAudioDevice(device_);
  }

  VoiceStatus GetVoiceStatus(int voice) override {
    if (device_ == 0) return VoiceStatus::None;
    SDL_LockAudioDevice(device_);
    const VoiceStatus status = !mixer_->HasSound(voice) ? VoiceStatus::None
                               : mixer_->IsPlaying(voice) ? VoiceStatus::Playing
                                                          : VoiceStatus::Stopped;
    SDL_UnlockAudioDevice(device_);
    return status;
  }

 private:
  // SDL's audio thread, with the device lock held.
  static void SDLCALL Fill(void* self, Uint8* stream, int length) {
    auto* audio = static_cast<SdlAudio*>(self);
    // length counts bytes, and a stereo 16-bit frame takes 4 of them: 4096 bytes are 1024 frames.
    audio->mixer_->Mix(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 4);
  }

  SDL_AudioDeviceID device_ = 0;
  std::unique_ptr<AudioMixer> mixer_;
};

}  // namespace

AudioDevice& SdlAudioDevice() {
  // One object for the process, built on first use; its destructor closes the device at exit.
  static SdlAudio device;
  return device;
}

}  // namespace plat
