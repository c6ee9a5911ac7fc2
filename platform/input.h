// The emulated asynchronous key state: per key, bit 0x8000 while held and bit 0 when it was pressed
// since the last query of that key (the query clears it). Mouse buttons are kKeyLButton, kKeyRButton.
#pragma once

#include <cstdint>

namespace plat {

std::uint16_t QueryAsyncKey(int key);
// Clears every key's pressed-since bit.
void FlushAsyncKeys();

// Used by the backends when input arrives; also by tests.
void NoteKeyHeld(int key, bool held);
void ReleaseAllKeys();

}  // namespace plat
