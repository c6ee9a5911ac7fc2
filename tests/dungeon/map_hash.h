// A fingerprint of a generated floor for tests that compare maps.
#pragma once

#include <cstddef>

#include "game/state/dungeon_records.h"

// FNV-1a over the map and the key points.
inline u32 MapHash() {
  u32 h = 2166136261u;
  auto add = [&h](const void* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const u8*>(p)[i]) * 16777619u;
  };
  add(g_map, sizeof g_map);
  add(g_dungeonState.keyX, sizeof g_dungeonState.keyX);
  add(g_dungeonState.keyY, sizeof g_dungeonState.keyY);
  return h;
}
