/*
 * Appends the dungeon's k12 entries for data2.qz7 to the kit's table: six tile sheets, eight
 * character sets and forty-seven monster sets. Each entry's maker is a template instantiated per
 * number through an integer sequence, so one fold expression writes a whole group.
 */
#include "tools/datakit/dungeon_kit_entries.h"

#include <cstdio>
#include <string>
#include <utility>

#include "tools/datakit/dungeon_sprites.h"
#include "tools/datakit/dungeon_tiles.h"

namespace {

constexpr int kTileSheets = 6;
constexpr int kCharacterSets = 8;
constexpr int kMonsterSets = 47;

// The entry paths live as long as the table.
const char* KeepPath(const char* format, int number) {
  // Static so that the c_str() pointers stored in entries outlive this call. The reserve covers
  // all 61 paths, so emplace_back does not reallocate while one pass adds them.
  static std::vector<std::string> paths;
  paths.reserve(kTileSheets + kCharacterSets + kMonsterSets);
  char text[32];
  std::snprintf(text, sizeof text, format, number);
  paths.emplace_back(text);
  return paths.back().c_str();
}

template <int... N>
void AddTiles(std::vector<KitEntry>& out, std::integer_sequence<int, N...>) {
  (out.push_back({"data2.qz7", KeepPath("Data2\\DG_tip%02d.k12", N + 1), true, MakeTiles<N>}), ...);
}

template <int... N>
void AddCharacters(std::vector<KitEntry>& out, std::integer_sequence<int, N...>) {
  (out.push_back({"data2.qz7", KeepPath("Data2\\chr%02d.k12", N + 1), true, MakeCharacter<N + 1>}), ...);
}

template <int... N>
void AddMonsters(std::vector<KitEntry>& out, std::integer_sequence<int, N...>) {
  (out.push_back({"data2.qz7", KeepPath("Data2\\m%02d.k12", N + 1), true, MakeMonster<N + 1>}), ...);
}

}  // namespace

std::vector<KitEntry> WithDungeonSprites(std::vector<KitEntry> entries) {
  AddTiles(entries, std::make_integer_sequence<int, kTileSheets>{});
  AddCharacters(entries, std::make_integer_sequence<int, kCharacterSets>{});
  AddMonsters(entries, std::make_integer_sequence<int, kMonsterSets>{});
  return entries;
}
