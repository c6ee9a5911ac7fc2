// The save index: reading, clearing one entry, and its entries' fields.
#include <algorithm>
#include <filesystem>

#include "game/state/field_text.h"
#include "game/state/new_game.h"
#include "game/state/save_game.h"
#include "save_fixture.h"

using SaveIndexTest = SaveTest;

namespace {

std::vector<SaveIndexEntry> ThreeEntries() {
  std::vector<SaveIndexEntry> entries(3);
  std::mt19937 gen(5);
  for (SaveIndexEntry& entry : entries) {
    // Each byte comes from a generator with the fixed seed 5, so the entries are the same on every
    // run. The OR with 1 makes every byte odd and so nonzero, which means no field reads as zero.
    // Setting heroName[10] to zero then ends the name as a string.
    for (std::size_t i = 0; i < sizeof entry; ++i) reinterpret_cast<u8*>(&entry)[i] = static_cast<u8>(gen() | 1);
    entry.heroName[10] = 0;
  }
  return entries;
}

}  // namespace

// The buffer is zeroed first so that bytes ReadSaveIndex never wrote cannot match by chance. A
// return of 0 means the whole index was copied.
TEST_F(SaveIndexTest, ReadsTheThreeEntries) {
  const std::vector<SaveIndexEntry> entries = ThreeEntries();
  WriteIndex(entries);
  SaveIndexEntry read[3];
  std::memset(read, 0, sizeof read);
  ASSERT_EQ(ReadSaveIndex(read), 0);
  EXPECT_EQ(std::memcmp(read, entries.data(), sizeof read), 0);
}

// Only a whole index is read; a shorter one is damaged and leaves the entries untouched.
TEST_F(SaveIndexTest, OnlyAWholeFileIsRead) {
  const std::vector<SaveIndexEntry> entries = ThreeEntries();
  // The rows treat 28 bytes as one entry and 84 bytes as all three, so this string is the whole
  // index as WriteIndex would store it.
  const std::string whole(reinterpret_cast<const char*>(entries.data()), 84);
  struct Row {
    const char* what;
    std::string file;  // "<none>": no file
    int result;
  };
  // Any file shorter than 84 bytes, including a missing or empty one, returns 1. Exactly 84 bytes,
  // or 85 with one extra byte, returns 0, so bytes past the third entry are ignored.
  const Row rows[] = {
      {"missing", "<none>", 1}, {"empty", "", 1},           {"one entry", whole.substr(0, 28), 1},
      {"one byte short", whole.substr(0, 83), 1}, {"whole", whole, 0}, {"longer", whole + "x", 0},
  };
  for (const Row& row : rows) {
    // The file is removed first so that the previous row's file cannot stand in for a missing one.
    std::filesystem::remove(folder.Path("k_index.dat"));
    if (row.file != "<none>") folder.Write("k_index.dat", row.file);
    SaveIndexEntry read[3];
    // The 0xEE fill lets a failed read show that it wrote nothing: all of the buffer's bytes must
    // still be 0xEE.
    std::memset(read, 0xEE, sizeof read);
    EXPECT_EQ(ReadSaveIndex(read), row.result) << row.what;
    if (row.result == 0) {
      EXPECT_EQ(std::memcmp(read, entries.data(), sizeof read), 0) << row.what;
    } else {
      const u8* bytes = reinterpret_cast<const u8*>(read);
      EXPECT_EQ(std::count(bytes, bytes + sizeof read, 0xEE), static_cast<long>(sizeof read)) << row.what;
    }
  }
}

namespace {

// Saves a game into the slot and answers the index entry that describes it.
SaveIndexEntry SaveAGame(int slot, const char* utf8, int hero, u32 turn) {
  // The slot's state is reset before the hero is made. The entry is zeroed before
  // FillSaveIndexEntry so that any bytes it leaves alone compare equal in the byte-wise checks.
  ResetGameState(slot);
  CreateHero(Cp932(utf8), hero);
  g_progress.turn = turn;
  EXPECT_EQ(SaveGame(slot), 0);
  SaveIndexEntry entry;
  std::memset(&entry, 0, sizeof entry);
  FillSaveIndexEntry(&entry);
  return entry;
}

// The bytes are wrapped in a string so that EXPECT_EQ compares exactly n bytes, zeros included,
// and prints both sides when they differ.
std::string Bytes(const void* data, std::size_t n) { return std::string(static_cast<const char*>(data), n); }

}  // namespace

// An index that cannot be read whole is made again from the save files, so that it hides none.
TEST_F(SaveIndexTest, AnIndexThatCannotBeReadWholeIsRebuiltFromTheSaves) {
  // Only slots 0 and 2 get a save, so slot 1 has no save for a rebuild to find.
  const SaveIndexEntry first = SaveAGame(0, "アカネ", 0, 30);
  const SaveIndexEntry third = SaveAGame(2, "ソラ", 1, 50);
  const std::string good = folder.Read("k_index.dat");
  // Each of the four rows is shorter than 84 bytes: no file, an empty file, 30 bytes and 83 bytes.
  const std::string rows[] = {"<none>", "", good.substr(0, 30), good.substr(0, 83)};
  for (const std::string& file : rows) {
    SCOPED_TRACE(file.size());
    std::filesystem::remove(folder.Path("k_index.dat"));
    if (file != "<none>") folder.Write("k_index.dat", file);
    SaveIndexEntry entries[3];
    // A return of 1 means the entries came from the save files and not from the index. Slots 0 and
    // 2 must then match their saved entries, and slot 1, with no save, has a heroChoice of 0.
    EXPECT_EQ(ReadOrRebuildSaveIndex(entries), 1);
    EXPECT_EQ(Bytes(&entries[0], 28), Bytes(&first, 28));
    EXPECT_EQ(entries[1].heroChoice, 0);
    EXPECT_EQ(Bytes(&entries[2], 28), Bytes(&third, 28));
    EXPECT_EQ(std::filesystem::exists(folder.Path("k_index.dat")), file != "<none>") << "reading writes nothing";
    if (file != "<none>") {
      EXPECT_EQ(folder.Read("k_index.dat"), file) << "reading writes nothing";
    }
  }
}

// Where the index and a save disagree the save is the truth. An empty entry stays empty (a deleted
// slot keeps its file), unless the index left under its temporary name by a save stopped between
// its renames names that very save.
TEST_F(SaveIndexTest, WhereAnEntryDisagreesWithItsSaveTheSaveIsTheTruth) {
  // Only slot 1 holds a save. Slot 0 of the index is given a name, a choice and a turn anyway, so
  // that every row also checks that an entry with no save is kept as the index has it.
  const SaveIndexEntry saved = SaveAGame(1, "ハヤテ", 1, 12);
  std::vector<SaveIndexEntry> good = IndexOnDisk();
  std::strcpy(good[0].heroName, "zero");  // an entry whose save is gone
  good[0].heroChoice = 1;
  good[0].turn = 40;
  struct Row {
    const char* what;
    // The change function edits both the index written as k_index.dat and the copy written as
    // k_index.dat.tmp.
    void (*change)(std::vector<SaveIndexEntry>& index, std::vector<SaveIndexEntry>& leftover);
    bool leftover;  // whether the temporary index is written (30 bytes when emptied)
    bool found;     // whether slot 1 shows the save
  };
  const Row rows[] = {
      {"the same", [](auto&, auto&) {}, false, true},
      {"turn differs", [](auto& index, auto&) { index[1].turn = 4; }, false, true},
      {"name differs", [](auto& index, auto&) { index[1].heroName[0] ^= 0x01; }, false, true},
      {"hero choice differs", [](auto& index, auto&) { index[1].heroChoice = 1; }, false, true},
      {"garbage", [](auto& index, auto&) { std::memset(&index[1], 0x5A, sizeof index[1]); }, false, true},
      {"deleted", [](auto& index, auto&) { std::memset(&index[1], 0, sizeof index[1]); }, false, false},
      {"deleted, a leftover index names the save",
       [](auto& index, auto&) { std::memset(&index[1], 0, sizeof index[1]); }, true, true},
      {"deleted, a leftover index names another game",
       [](auto& index, auto& leftover) {
         std::memset(&index[1], 0, sizeof index[1]);
         // The save was made at turn 12, so a leftover entry showing 13 describes some other game.
         leftover[1].turn = 13;
       },
       true, false},
      {"deleted, the leftover index is short",
       [](auto& index, auto& leftover) {
         std::memset(&index[1], 0, sizeof index[1]);
         // An empty leftover is written as only the first 30 bytes of good, which is shorter than
         // a whole index.
         leftover.clear();
       },
       true, false},
  };
  for (const Row& row : rows) {
    std::vector<SaveIndexEntry> index = good, leftover = good;
    row.change(index, leftover);
    WriteIndex(index);
    // The temporary file is removed on each pass so that a leftover from the previous row does not
    // carry over into this one.
    std::filesystem::remove(folder.Path("k_index.dat.tmp"));
    if (row.leftover) {
      folder.Write("k_index.dat.tmp", leftover.empty() ? Bytes(good.data(), 30) : Bytes(leftover.data(), 84));
    }
    SaveIndexEntry entries[3];
    const int rebuilt = ReadOrRebuildSaveIndex(entries);
    // The return is 1 exactly when slot 1 comes back different from the first 28 bytes the index
    // held. For example, "the same" expects 0, "turn differs" expects 1, and "deleted" expects 0.
    EXPECT_EQ(rebuilt, std::memcmp(&index[1], &entries[1], 28) != 0 ? 1 : 0) << row.what;
    if (row.found) {
      EXPECT_EQ(FieldText(entries[1].heroName), FieldText(saved.heroName)) << row.what;
      EXPECT_EQ(entries[1].heroChoice, saved.heroChoice) << row.what;
      EXPECT_EQ(entries[1].turn, saved.turn) << row.what;
    } else {
      EXPECT_EQ(Bytes(&entries[1], 28), Bytes(&index[1], 28)) << row.what;
    }
    EXPECT_EQ(Bytes(&entries[0], 28), Bytes(&index[0], 28)) << row.what << ": an entry without a save is kept";
    // The save loads whatever its entry says.
    EXPECT_EQ(LoadGame(1), 0) << row.what;
  }
}

// Clearing slot 1 zeroes its 17-byte name, its choice and its turn, but keeps the bytes of
// reserved2. Slots 0 and 2 stay byte for byte as they were, and the file stays 84 bytes long.
TEST_F(SaveIndexTest, ClearingOneSlotKeepsTheOthersAsTheFileHadThem) {
  const std::vector<SaveIndexEntry> entries = ThreeEntries();
  WriteIndex(entries);
  ASSERT_EQ(ClearSaveIndexEntry(1), 0);
  const std::vector<SaveIndexEntry> after = IndexOnDisk();
  EXPECT_EQ(std::memcmp(&after[0], &entries[0], sizeof(SaveIndexEntry)), 0);
  EXPECT_EQ(std::memcmp(&after[2], &entries[2], sizeof(SaveIndexEntry)), 0);
  const char noName[17] = {};
  EXPECT_EQ(std::memcmp(after[1].heroName, noName, 17), 0);
  EXPECT_EQ(after[1].heroChoice, 0);
  EXPECT_EQ(after[1].turn, 0u);
  EXPECT_EQ(std::memcmp(after[1].reserved2, entries[1].reserved2, 4), 0);
  EXPECT_EQ(folder.Read("k_index.dat").size(), 84u);
}

TEST_F(SaveIndexTest, WritingRefreshesOnlyTheNamedSlot) {
  std::vector<SaveIndexEntry> entries = ThreeEntries();
  const std::vector<SaveIndexEntry> original = entries;
  CreateHero(Cp932("ハヤテ"), 0);
  g_progress.turn = 77;
  // Only slot 2 is rebuilt from the current hero and turn, while slots 0 and 1 are written as the
  // array holds them. The choice 0 given to CreateHero shows as 1 in the entry.
  ASSERT_EQ(WriteSaveIndex(entries.data(), 2), 0);
  const std::vector<SaveIndexEntry> after = IndexOnDisk();
  EXPECT_EQ(std::memcmp(&after[0], &original[0], 2 * sizeof(SaveIndexEntry)), 0);
  EXPECT_EQ(std::string(after[2].heroName), Cp932("ハヤテ"));
  EXPECT_EQ(after[2].heroChoice, 1);
  EXPECT_EQ(after[2].turn, 77u);
  // With -1 no slot is refreshed, so the file holds exactly the 84 bytes of the array that was
  // passed.
  ASSERT_EQ(WriteSaveIndex(entries.data(), -1), 0);
  EXPECT_EQ(std::memcmp(IndexOnDisk().data(), entries.data(), 84), 0);
}

TEST_F(SaveIndexTest, ALongNameIsCutAtACharacterBoundary) {
  UnitRecord hero;
  std::memset(&hero, 0, sizeof hero);
  std::string name = "A";
  name += Cp932("ハヤテハヤテハヤテ");  // 1 + 18 bytes: one too many for the unit
  CopyBounded(hero.name, sizeof hero.name, name);
  hero.personality = 1;
  SaveIndexEntry entry;
  // The 0xCC fill shows that FillSaveIndexEntry ends the name itself.
  std::memset(&entry, 0xCC, sizeof entry);
  FillSaveIndexEntry(&entry, hero, 5);
  // The expected name is 'A' plus seven whole double-byte characters, 15 bytes in all, so the cut
  // falls between characters and not inside one. Personality 1 shows as heroChoice 2, and the turn
  // is taken from the argument.
  std::string expected = "A";
  expected += Cp932("ハヤテハヤテハ");
  EXPECT_EQ(std::string(entry.heroName), expected);
  EXPECT_EQ(entry.heroChoice, 2);
  EXPECT_EQ(entry.turn, 5u);
}
