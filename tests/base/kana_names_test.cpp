// The name entry's kana table, the limits of the typed name, and which names are taken.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/strings.h"
#include "engine/text_draw.h"
#include "game/base/base_scene.h"
#include "game/base/kana_table.h"
#include "game/base/name_entry.h"
#include "game/base/name_text.h"
#include "game/state/records.h"

namespace {

// Entries 0–49 and 50–99 each form a grid five buttons wide with a step of 25: x = base + 25 × (i
// % 5), y = 101 + 25 × (i / 5), where the base is 101 for the first half and 276 for the second.
// For entry 72, i = 22, which gives (326, 201).
TEST(KanaTableTest, EntriesButtonsAndPlaces) {
  struct Case {
    int entry;
    const char* text;  // UTF-8; "　" a blank
    i32 x, y;
  };
  const Case cases[] = {
      {0, "ア", 101, 101},  {4, "オ", 201, 101},   {5, "カ", 101, 126},   {35, "ヤ", 101, 276},
      {36, "　", 126, 276}, {38, "　", 176, 276},  {39, "ヨ", 201, 276},  {45, "ワ", 101, 326},
      {47, "ン", 151, 326}, {49, "　", 201, 326},  {50, "ァ", 276, 101},  {72, "ッ", 326, 201},
      {70, "　", 276, 201}, {90, "　", 276, 301},  {95, "ヴ", 276, 326},  {96, "・", 301, 326},
      {97, "ー", 326, 326}, {98, "　", 351, 326},  {99, "BS", 376, 326},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(std::string(KanaEntry(c.entry)), Cp932(c.text));
    // A blank is exactly an entry whose text is the full-width space.
    EXPECT_EQ(IsKanaBlank(c.entry), std::string(c.text) == "　");
    i32 x = 0, y = 0;
    KanaButtonPosition(c.entry, &x, &y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  // Indices outside 0 to kKanaEntries − 1 give nullptr and no text.
  EXPECT_EQ(KanaEntry(-1), nullptr);
  EXPECT_EQ(KanaEntry(kKanaEntries), nullptr);
}

// Blanks are not buttons; every other entry except backspace is one two-byte character with a
// glyph in the kana font.
TEST(KanaTableTest, EightyFourButtonsEachAGlyphOfTheKanaFont) {
  int buttons = 0;
  for (int entry = 0; entry < kKanaEntries; ++entry) {
    if (IsKanaBlank(entry)) continue;
    ++buttons;
    if (entry == kKanaBackspaceEntry) continue;
    const char* text = KanaEntry(entry);
    EXPECT_EQ(std::strlen(text), 2u) << entry;
    EXPECT_GE(KanaGlyphIndex(text), 0) << entry;
  }
  EXPECT_EQ(buttons, 84);
}

// The length is bounded by the field, so even a field without a terminator gives a string no
// longer than the field.
std::string Name(const char (&field)[kNameFieldSize]) { return std::string(field, NameLength(field)); }

// Six two-byte kana fill 12 bytes; the seventh returns 1 and leaves the name unchanged.
TEST(NameTextTest, SixKanaFitAndTheSeventhIsRefused) {
  char name[kNameFieldSize] = {};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(AppendNameCharacter(name, KanaEntry(i)), 0);
  EXPECT_EQ(Name(name), Cp932("アイウエオカ"));
  EXPECT_EQ(AppendNameCharacter(name, KanaEntry(7)), 1);
  EXPECT_EQ(Name(name), Cp932("アイウエオカ"));
}

TEST(NameTextTest, AppendingNeverPassesTwelveBytes) {
  // A renamed unit's name may hold one-byte characters: 11 bytes leave no room for two more.
  char name[kNameFieldSize] = "ABCDEFGHIJK";
  EXPECT_EQ(AppendNameCharacter(name, KanaEntry(0)), 1);
  EXPECT_EQ(Name(name), "ABCDEFGHIJK");
  // 10 bytes plus one two-byte kana is exactly 12, so the append is accepted.
  char ten[kNameFieldSize] = "ABCDEFGHIJ";
  EXPECT_EQ(AppendNameCharacter(ten, KanaEntry(0)), 0);
  EXPECT_EQ(NameLength(ten), 12u);
}

TEST(NameTextTest, BackspaceRemovesOneWholeCharacter) {
  struct Case {
    const char* before;  // UTF-8
    const char* after;
  };
  // The last character is removed whole, whether it is one byte or two: "アB" loses only B and "Bア"
  // loses the kana.
  const Case cases[] = {
      {"アイ", "ア"}, {"ア", ""}, {"AB", "A"}, {"アB", "ア"}, {"Bア", "B"}, {"ABア", "AB"}, {"アイウエオカ", "アイウエオ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    char name[kNameFieldSize] = {};
    CopyBounded(name, sizeof name, Cp932(c.before));
    EXPECT_EQ(RemoveLastNameCharacter(name), 0);
    EXPECT_EQ(Name(name), Cp932(c.after));
    // The bytes behind the name are cleared, so nothing of the old name comes back.
    for (std::size_t i = NameLength(name); i < kNameFieldSize; ++i) EXPECT_EQ(name[i], 0);
  }
  char empty[kNameFieldSize] = {};
  // An empty name has nothing to remove and returns 1.
  EXPECT_EQ(RemoveLastNameCharacter(empty), 1);
}

// With no terminator the length is the full field size; appending is refused, and one removal
// brings the length to size − 1.
TEST(NameTextTest, AFieldWithoutTerminatorStaysInside) {
  char name[kNameFieldSize];
  std::memset(name, 'A', sizeof name);
  EXPECT_EQ(NameLength(name), kNameFieldSize);
  EXPECT_EQ(AppendNameCharacter(name, KanaEntry(0)), 1);
  EXPECT_EQ(RemoveLastNameCharacter(name), 0);
  EXPECT_EQ(NameLength(name), kNameFieldSize - 1);
}

// Units 1, 5 and 37 belong to the company, 38 is a monster slot, and offers 0 and 11 are set; unit
// 5 is the one being renamed.
class NameTakenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(g_units, 0, sizeof g_units);
    std::memset(g_recruits, 0, sizeof g_recruits);
    Set(g_units[1].name, "ファイン");
    Set(g_units[5].name, "ゴンザ");
    Set(g_units[37].name, "ミスト");
    Set(g_units[38].name, "ゴブリン");  // a monster slot, not one of the company's
    Set(g_recruits[0].name, "ダグ");
    Set(g_recruits[11].name, "ロロ");  // behind empty offers
    g_sceneHandover.namedUnit = 5;
  }
  template <std::size_t N>
  static void Set(char (&field)[N], const char* utf8) {
    CopyBounded(field, N, Cp932(utf8));
  }
};

// Reserved names are always taken; company and offer names only when checked. Names that merely
// start with, or extend, a reserved name are not taken.
TEST_F(NameTakenTest, ReservedNamesAlwaysUnitsAndOffersOnlyWhenChecked) {
  struct Case {
    const char* name;
    int unchecked, checked;
  };
  const Case cases[] = {
      {"バスティラン", 1, 1}, {"パディナ", 1, 1}, {"ディアローグ", 1, 1}, {"ラセツ", 1, 1}, {"ルピス", 1, 1},
      {"クゥーガー", 1, 1},   {"ファイン", 0, 1}, {"ミスト", 0, 1},        {"ダグ", 0, 1},   {"ロロ", 0, 1},
      {"ゴンザ", 0, 0},  // the unit being renamed keeps its own name
      {"ゴブリン", 0, 0}, {"ラセ", 0, 0},        {"ラセツア", 0, 0},      {"エルリア", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = Cp932(c.name);
    EXPECT_EQ(IsNameTaken(name.c_str(), 0), c.unchecked);
    EXPECT_EQ(IsNameTaken(name.c_str(), 1), c.checked);
  }
}

// While unit 37 is renamed, unit 5's name becomes taken and 37's own name is free.
TEST_F(NameTakenTest, AnotherUnitsNameIsTakenWhenAnotherIsRenamed) {
  g_sceneHandover.namedUnit = 37;
  EXPECT_EQ(IsNameTaken(Cp932("ゴンザ").c_str(), 1), 1);
  EXPECT_EQ(IsNameTaken(Cp932("ミスト").c_str(), 1), 0);
}

}  // namespace
