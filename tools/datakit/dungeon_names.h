// The dungeons' names in the stand-in pictures and texts. The dungeon screen's area panel names
// game I's three dungeons リナーク, フューリエン and カーリアス, and game II's cave ドルム洞窟, which
// its katakana font shows as ドルムア; the pictures call each dungeon by the name the panel shows, so
// that the player meets one name for each dungeon on every screen.
#pragma once

constexpr int kKitRuins = 3;  // game I's dungeons 0..2
constexpr int kKitCaveDungeon = 3;

// The names as the area panel shows them: the short form, where a menu or a stamp has little room.
inline constexpr const char* kKitAreaNames[4] = {"リナーク", "フューリエン", "カーリアス", "ドルムア"};
// The full names of dungeons 0..3 on cards, maps and records.
inline constexpr const char* kKitDungeonNames[4] = {"リナークの遺跡", "フューリエンの遺跡", "カーリアスの遺跡",
                                                   "ドルムアの洞窟"};
