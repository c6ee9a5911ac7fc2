// Synthesised sounds: the 43 sound effects (16-bit mono WAV, one of them only as Ogg Vorbis) and
// the 18 music tracks (a few seconds of stereo Ogg Vorbis each).
#pragma once

#include <vector>

#include "engine/types.h"

// The effect that the kit writes only as an .ogg file, so that the game's fallback is exercised.
constexpr int kOggOnlyEffect = 7;

std::vector<u8> MakeEffectWav(int effect);
std::vector<u8> MakeEffectOgg(int effect);
std::vector<u8> MakeMusicTrack(int track);

template <int N>
std::vector<u8> MakeEffect() {
  return N == kOggOnlyEffect ? MakeEffectOgg(N) : MakeEffectWav(N);
}
template <int N>
std::vector<u8> MakeMusic() {
  return MakeMusicTrack(N);
}
