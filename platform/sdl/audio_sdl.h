// SDL's audio device, mixed by our own mixer.
#pragma once

#include "platform/audio.h"

namespace plat {

// The one device of the process; opened by OpenAudio while no other device is installed.
AudioDevice& SdlAudioDevice();

}  // namespace plat
