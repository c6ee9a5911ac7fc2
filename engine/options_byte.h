// The bits of the options byte g_options (kept by the company records, edited by the start-up and
// system dialogs).
#pragma once

#include "engine/types.h"

constexpr u8 OPT_MUSIC = 0x01;
constexpr u8 OPT_SE = 0x02;
constexpr u8 OPT_FULLSCREEN = 0x04;
constexpr u8 OPT_BRIGHTEN = 0x08;

extern u8 g_options;
