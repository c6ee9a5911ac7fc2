// The first game's read-only tables where they differ from the second game's: weapon and monster
// templates, name pools, story companions, floor, treasure and spawn rows, last floors, chase limits.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/strings.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/monster_templates.h"
#include "game/dungeon/unit_ai.h"
#include "game/state/field_text.h"
#include "game/state/game_tables.h"
#include "game/state/unit_names.h"
#include "game/state/records.h"

namespace {

// Converts the UTF-8 name to Cp932 once and compares it with the field text of each of the first
// `size` entries in turn. It returns the first matching index, or -1 when none matches, which is
// how the removal checks prove a name is gone. N is taken from the pool's array type, so a pool of
// any entry width fits.
template <std::size_t N>
int IndexOf(const char (*pool)[N], int size, std::string_view utf8) {
  const std::string name = Cp932(utf8);
  for (int i = 0; i < size; ++i)
    if (FieldText(pool[i]) == name) return i;
  return -1;
}

}  // namespace

// The count pins the table at ids 0 to 49. The rows check the five changed ids field by field,
// plus id 12 as a control that must keep its old values.
TEST(Game1Tables, WeaponTemplatesEndAt49WithTheFirstGamesValues) {
  EXPECT_EQ(kWeaponTemplateCount, 50);
  struct Row {
    int id;
    const char* name;
    u8 shopWeight, attack, hit, effect;
  };
  // Each row gives, in struct order, the id, the UTF-8 name, the shop weight, attack, hit and
  // effect.
  const Row rows[] = {
      {13, "エクスカリバー", 255, 65, 85, 6},
      {39, "シューティングスター", 255, 50, 70, 18},
      {40, "ポイズンボウ", 200, 8, 75, 13},
      {45, "ゼレアフォース", 80, 70, 60, 20},
      {49, "カースソード", 40, 20, 80, 12},
      {12, "ムラマサ", 255, 60, 80, 12},  // an unchanged neighbour
  };
  for (const Row& r : rows) {
    const WeaponTemplate& t = g_weaponTemplates[r.id];
    EXPECT_EQ(FieldText(t.name), Cp932(r.name)) << r.id;
    EXPECT_EQ(t.shopWeight, r.shopWeight) << r.id;
    EXPECT_EQ(t.attack, r.attack) << r.id;
    EXPECT_EQ(t.hit, r.hit) << r.id;
    EXPECT_EQ(t.effect, r.effect) << r.id;
  }
  // Starts at 1, so only entry 0 may be left without a name. Every later id must have a non-empty
  // first byte.
  for (int id = 1; id < kWeaponTemplateCount; ++id) EXPECT_NE(g_weaponTemplates[id].name[0], 0) << id;
}

// With 44 templates, the ids run 0 to 43. The three rows check every compared field of the changed
// monsters, including the two new ones at 42 and 43.
TEST(Game1Tables, MonsterTemplatesEndAt43WithTheFirstGamesValues) {
  EXPECT_EQ(kMonsterTemplateCount, 44);
  struct Row {
    int id;
    const char* name;
    u8 leader, follower;
    u16 attack, defence, speed;
    u8 hit;
    i8 arrowAvoid;
    u8 attackType, skill1, skill2, effect, crest, drop;
  };
  // The fields follow the struct's order. For ids 42 and 43 the leader and follower tactics are
  // written in hex, and the three u16 stats come before hit.
  const Row rows[] = {
      {25, "ナイトメア", 8, 5, 25, 3, 15, 50, 5, 0, 1, 27, 12, 12, 9},
      {42, "ドルムバルド", 0x87, 0x81, 100, 60, 50, 50, 5, 0, 3, 18, 17, 12, 18},
      {43, "ケストレル", 0x87, 0x81, 200, 200, 50, 70, 5, 0, 3, 19, 21, 12, 18},
  };
  for (const Row& r : rows) {
    const MonsterTemplate& m = g_monsterTemplates[r.id];
    EXPECT_EQ(FieldText(m.name), Cp932(r.name)) << r.id;
    EXPECT_EQ(m.leaderTactic, r.leader) << r.id;
    EXPECT_EQ(m.followerTactic, r.follower) << r.id;
    EXPECT_EQ(m.attack, r.attack) << r.id;
    EXPECT_EQ(m.defence, r.defence) << r.id;
    EXPECT_EQ(m.speed, r.speed) << r.id;
    EXPECT_EQ(m.hit, r.hit) << r.id;
    EXPECT_EQ(m.arrowAvoid, r.arrowAvoid) << r.id;
    EXPECT_EQ(m.attackType, r.attackType) << r.id;
    EXPECT_EQ(m.skill1, r.skill1) << r.id;
    EXPECT_EQ(m.skill2, r.skill2) << r.id;
    EXPECT_EQ(m.weaponEffect, r.effect) << r.id;
    EXPECT_EQ(m.crest, r.crest) << r.id;
    EXPECT_EQ(m.dropTemplate, r.drop) << r.id;
  }
  // Every monster drops only a weapon the first game has.
  for (int id = 1; id < kMonsterTemplateCount; ++id) {
    EXPECT_NE(g_monsterTemplates[id].name[0], 0) << id;
    // Ties the monster table to the weapon table's size: with 50 weapon templates, any drop id
    // from 50 up fails here.
    EXPECT_LT(g_monsterTemplates[id].dropTemplate, kWeaponTemplateCount) << id;
  }
}

// The pools are the second game's without the listed names; the names on either side of each removed
// run now stand next to each other.
TEST(Game1Tables, NamePoolsLoseTheListedNamesAndKeepTheirOrder) {
  // ASSERT rather than EXPECT, because the seam indexes and IndexOf's bounds below rely on these
  // counts; a wrong count stops the test at once.
  ASSERT_EQ(kMaleNameCount, 205);
  ASSERT_EQ(kFemaleNameCount, 123);
  const char* removedMale[] = {"ヴァン",   "エイグラン", "ガーグル", "ガート",     "ギガルド",   "コウーク",
                               "ジェント", "ジャッキー", "ジャルク", "ゾーヴィン", "ゾッド",     "ディーン",
                               "ハーディン", "ヒールク", "メルヴォア", "リリク",   "ルシェル",   "レッドギア"};
  const char* removedFemale[] = {"アイフェイ", "キリウ", "ケティ", "コリナ",   "スピカ", "ソミア",   "タルーラ",
                                 "ナーム",     "ネイ",   "ノア",   "ピエナ",   "フーリエ", "フレア", "ミア",
                                 "ミスティ",   "ミローネ", "ヨミカ", "ラーベリィ", "リーテ", "レベイラ"};
  // Each removed name is searched over the whole counted pool and must give -1.
  for (const char* n : removedMale) EXPECT_EQ(IndexOf(g_maleNames, kMaleNameCount, n), -1) << n;
  for (const char* n : removedFemale) EXPECT_EQ(IndexOf(g_femaleNames, kFemaleNameCount, n), -1) << n;

  // Entries index and index + 1 must be the names on either side of a removed run. Female seams 29
  // and 30 share their middle name, so indexes 29, 30 and 31 chain across two runs with one kept
  // name between them.
  struct Seam {
    int index;  // of the name before the removed run
    const char* before;
    const char* after;
  };
  const Seam male[] = {{11, "ウルヴァン", "エドガルド"},   {34, "ガルラド", "キーガルド"},  {41, "キーマー", "ギルオン"},
                       {56, "グレリック", "ゴルガス"},     {72, "シドバート", "ジルカー"},  {94, "ソルロック", "ダリオン"},
                       {108, "ティラス", "デルナス"},      {132, "ハルロック", "バルグレン"}, {137, "バルヴィス", "フェガルド"},
                       {164, "ミカロス", "ユーガルド"},    {183, "ランラス", "レオモンド"}, {185, "レオリック", "ロドカー"},
                       {198, "ヴァルモンド", "ヴェイカー"}};
  const Seam female[] = {{1, "アイラ", "アリエル"},       {29, "キャロディア", "クレアッサ"}, {30, "クレアッサ", "サラネ"},
                         {43, "ジュナ", "ソフィッタ"},     {45, "ソフィーヌ", "ティアディア"}, {53, "テレーゼ", "ニナディア"},
                         {56, "ニナラ", "ネリシア"},       {59, "ネリーラ", "ノエアナ"},     {64, "ノエーラ", "フィニカ"},
                         {66, "フィミラ", "ヘレアナ"},     {82, "マリーラ", "ミラナ"},       {87, "ミラーナ", "メルアナ"},
                         {102, "ユイリス", "ラナッタ"},    {107, "ラナーラ", "リアッサ"},    {111, "リアーナ", "ルナット"},
                         {117, "レイラ", "ロゼッタ"}};
  for (const Seam& s : male) {
    EXPECT_EQ(FieldText(g_maleNames[s.index]), Cp932(s.before)) << s.index;
    EXPECT_EQ(FieldText(g_maleNames[s.index + 1]), Cp932(s.after)) << s.index;
  }
  for (const Seam& s : female) {
    EXPECT_EQ(FieldText(g_femaleNames[s.index]), Cp932(s.before)) << s.index;
    EXPECT_EQ(FieldText(g_femaleNames[s.index + 1]), Cp932(s.after)) << s.index;
  }
  // The first and last entries pin both ends, so a shift that leaves every seam intact but moves
  // an end is still caught.
  EXPECT_EQ(FieldText(g_maleNames[0]), Cp932("アーバス"));
  EXPECT_EQ(FieldText(g_maleNames[kMaleNameCount - 1]), Cp932("ヴェイバス"));
  EXPECT_EQ(FieldText(g_femaleNames[0]), Cp932("アイナ"));
  EXPECT_EQ(FieldText(g_femaleNames[kFemaleNameCount - 1]), Cp932("ヴィオルカ"));

  // Every entry is a name (none left empty by a short list), and the names of a pool are distinct.
  std::set<std::string> names;
  // insert().second is false on a repeated name, and the && also fails on an empty first byte. The
  // range-for covers every element of the array, not just kMaleNameCount entries.
  for (const auto& n : g_maleNames) EXPECT_TRUE(names.insert(std::string(FieldText(n))).second && n[0] != 0);
  names.clear();
  for (const auto& n : g_femaleNames) EXPECT_TRUE(names.insert(std::string(FieldText(n))).second && n[0] != 0);
}

// The two story names are checked in order. PortraitForName is then given a Cp932 name and a unit
// class, and each case fixes the portrait number it must return.
TEST(Game1Tables, OneStoryCompanionPerHeroAndPortraitsByName) {
  ASSERT_EQ(kStoryNameCount, 2);
  EXPECT_EQ(FieldText(g_storyNames[0]), Cp932("バスティラン"));
  EXPECT_EQ(FieldText(g_storyNames[1]), Cp932("ラセツ"));
  struct Case {
    const char* name;
    int unitClass;
    int portrait;
  };
  const Case cases[] = {{"バスティラン", 1, 5}, {"ラセツ", 1, 6},     {"パディナ", 2, 7},
                        {"ルピス", 1, 2},       {"クゥーガー", 1, 2}, {"アーバス", 3, 4}};
  for (const Case& c : cases) EXPECT_EQ(PortraitForName(Cp932(c.name), c.unitClass), c.portrait) << c.name;
}

// Per dungeon, the last floors 14, 13, 16 and 23 and the chase limits are checked. The cave
// dungeon then has exactly one filled floor row.
TEST(Game1Tables, LastFloorsChaseLimitsAndTheOneFloorOfDungeonThree) {
  const u8 last[] = {14, 13, 16, 23};
  const u32 chase[] = {1800, 1400, 1500, 1500};
  for (int d = 0; d < kDungeonCount; ++d) {
    EXPECT_EQ(g_lastFloor[d], last[d]) << d;
    EXPECT_EQ(g_chaseTimeLimit[d], chase[d]) << d;
  }
  const FloorInfo& first = g_floorInfo[kCaveDungeon][0];
  EXPECT_EQ(first.seed, 0u);
  EXPECT_EQ(first.width, 100);
  EXPECT_EQ(first.height, 100);
  EXPECT_EQ(first.levelLimit, 8);
  EXPECT_EQ(first.layoutType, LAYOUT_ROOMS);
  // Floor 0's treasure is a chest holding weapon template 4, with zero bonuses, effect and power.
  const FloorTreasure& t = g_floorTreasures[kCaveDungeon][0];
  EXPECT_EQ(t.kind, kTreasureChest);
  EXPECT_EQ(t.weaponTemplate, 4);
  EXPECT_EQ(t.attackBonus + t.hitBonus + t.effect + t.power, 0);
  // From floor 1 on, a zero sum is the check that every field is zero. Those rows must also hold
  // no treasure and spawn nothing.
  for (int f = 1; f < kFloorRows; ++f) {
    const FloorInfo& i = g_floorInfo[kCaveDungeon][f];
    EXPECT_EQ(i.seed + i.width + i.height + i.levelLimit + i.layoutType, 0u) << f;
    EXPECT_EQ(g_floorTreasures[kCaveDungeon][f].kind, kTreasureNone) << f;
    const SpawnEntry& e = g_spawnTable[kCaveDungeon][f];
    EXPECT_EQ(e.extraGroups + e.groupSize + e.pairs[0].monster, 0) << f;
  }
}

// Pairs are written flat as monster, level, monster, level. Row {0, 0, ...} therefore means pair 0
// is monster 38 at level 0 and pair 3 is monster 3 at level 0.
TEST(Game1Tables, SpawnRowsFillEveryFloorOfTheThreeDungeons) {
  struct Row {
    int dungeon, floor;
    u8 extraGroups, groupSize;
    u8 pairs[12];
  };
  const Row rows[] = {
      {0, 0, 3, 3, {38, 0, 36, 0, 36, 0, 3, 0, 29, 0, 29, 0}},
      {0, 14, 3, 3, {39, 0, 24, 1, 12, 0, 37, 0, 17, 0, 6, 1}},
      {0, 16, 2, 12, {39, 0, 39, 0, 24, 2, 9, 2, 21, 2, 6, 10}},
      {0, 23, 3, 5, {8, 0, 7, 0, 1, 0, 6, 0, 4, 0, 5, 0}},
      {1, 13, 3, 6, {40, 0, 22, 0, 19, 0, 18, 0, 14, 0, 19, 0}},
      {1, 15, 10, 12, {20, 2, 20, 2, 20, 2, 20, 2, 20, 2, 20, 2}},
      {1, 23, 9, 4, {22, 2, 18, 0, 18, 0, 19, 0, 14, 0, 14, 0}},
      {2, 9, 8, 6, {21, 5, 21, 2, 35, 10, 33, 0, 34, 0, 35, 8}},
      {2, 16, 5, 6, {41, 0, 20, 3, 10, 1, 20, 2, 19, 4, 22, 0}},
      {2, 17, 4, 3, {16, 10, 41, 0, 39, 0, 40, 0, 19, 4, 10, 2}},
      {2, 18, 8, 6, {20, 2, 10, 0, 20, 1, 14, 2, 19, 2, 22, 0}},
      {3, 0, 8, 5, {8, 0, 7, 0, 1, 0, 2, 0, 3, 0, 4, 0}},
  };
  for (const Row& r : rows) {
    const SpawnEntry& e = g_spawnTable[r.dungeon][r.floor];
    EXPECT_EQ(e.extraGroups, r.extraGroups) << r.dungeon << "/" << r.floor;
    EXPECT_EQ(e.groupSize, r.groupSize) << r.dungeon << "/" << r.floor;
    // Pair k reads its monster from position 2k and its level from 2k + 1 of the flat row.
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(e.pairs[k].monster, r.pairs[2 * k]) << r.dungeon << "/" << r.floor << " pair " << k;
      EXPECT_EQ(e.pairs[k].level, r.pairs[2 * k + 1]) << r.dungeon << "/" << r.floor << " pair " << k;
    }
  }
  // The bosses lead the last floors, and every row names monsters the first game has.
  EXPECT_EQ(g_spawnTable[0][g_lastFloor[0]].pairs[0].monster, 39);
  // Goes through g_lastFloor, so the boss checks follow those values. Dungeon 1's last floor 13
  // selects row {1, 13, ...}, whose first pair is monster 40; dungeon 2's floor 16 gives 41.
  EXPECT_EQ(g_spawnTable[1][g_lastFloor[1]].pairs[0].monster, 40);
  EXPECT_EQ(g_spawnTable[2][g_lastFloor[2]].pairs[0].monster, 41);
  // Only dungeons 0 to 2 are checked, on every row up to kFloorRows, not just up to each last
  // floor; dungeon 0's floor 23 row is filled as well. All six monsters must lie in 1 to 43.
  for (int d = 0; d < 3; ++d) {
    for (int f = 0; f < kFloorRows; ++f) {
      const SpawnEntry& e = g_spawnTable[d][f];
      EXPECT_GT(e.groupSize, 0) << d << "/" << f;
      for (const SpawnPair& p : e.pairs) {
        EXPECT_GT(p.monster, 0) << d << "/" << f;
        EXPECT_LT(p.monster, kMonsterTemplateCount) << d << "/" << f;
      }
    }
  }
}

// The display string of the escaped unit state.
TEST(Game1Tables, AUnitThatLeftTheFloorIsShownAsReturned) { EXPECT_STREQ(g_stateNames[UNIT_ESCAPED], "RETURNED"); }
