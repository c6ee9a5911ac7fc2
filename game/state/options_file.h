// The options file k_opt.sys: the single options byte of the start-up options dialog.
#pragma once

#include "engine/types.h"

// Reads k_opt.sys into g_options and answers it. A missing or empty file gives 3, which is
// written at once.
u8 LoadOptions();
// Sets g_options and writes k_opt.sys; "SAVEに失敗しました。" when it cannot be written.
void SaveOptions(u8 options);
