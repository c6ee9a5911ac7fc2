/*
 * Keeps a 16-bit state per key in atomics, so the backends and the game can touch it from
 * different threads. NoteKeyHeld sets both bits on a press, and QueryAsyncKey returns the old
 * state while clearing the pressed-since bit in one atomic step, so each press is reported once.
 */
#include "platform/input.h"

#include <array>
#include <atomic>

#include "platform/keys.h"

namespace plat {
namespace {

constexpr std::uint16_t kHeld = 0x8000;
constexpr std::uint16_t kPressedSince = 0x0001;

std::array<std::atomic<std::uint16_t>, kKeyCount> g_keys{};

bool ValidKey(int key) { return key >= 0 && key < kKeyCount; }

}  // namespace

std::uint16_t QueryAsyncKey(int key) {
  if (!ValidKey(key)) return 0;
  return g_keys[key].fetch_and(static_cast<std::uint16_t>(~kPressedSince));
}

void FlushAsyncKeys() {
  for (auto& state : g_keys) state.fetch_and(static_cast<std::uint16_t>(~kPressedSince));
}

void NoteKeyHeld(int key, bool held) {
  if (!ValidKey(key)) return;
  if (held) {
    g_keys[key].fetch_or(kHeld | kPressedSince);
  } else {
    // Release keeps the pressed-since bit, so a tap between two queries is still seen.
    g_keys[key].fetch_and(static_cast<std::uint16_t>(~kHeld));
  }
}

void ReleaseAllKeys() {
  for (auto& state : g_keys) state.fetch_and(static_cast<std::uint16_t>(~kHeld));
}

}  // namespace plat
