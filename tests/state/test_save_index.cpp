// The save index: reading, clearing one entry, and its entries' fields.
#include <filesystem>

#include "save_fixture.h"

using SaveIndexTest = SaveTest;

namespace {

std::vector<SaveIndexEntry> ThreeEntries() {
  std::vector<SaveIndexEntry> entries(3);
  std::mt19937 gen(5);
  for (SaveIndexEntry& entry : entries) {
    for (std::size_t i = 0; i < sizeof entry; ++i) reinterpret_cast<u8*>(&entry)[i] = static_cast<u8>(gen() | 1);
    entry.heroName[10] = 0;
  }
  return entries;
}

}  // namespace

TEST_F(SaveIndexTest, ReadsTheThreeEntries) {
  const std::vector<SaveIndexEntry> entries = ThreeEntries();
  WriteIndex(entries);
  SaveIndexEntry read[3];
  std::memset(read, 0, sizeof read);
  ASSERT_EQ(ReadSaveIndex(read), 0);
  EXPECT_EQ(std::memcmp(read, entries.data(), sizeof read), 0);
}

TEST_F(SaveIndexTest, AShortFileLeavesTheRestAsTheCallerClearedIt) {
  const std::vector<SaveIndexEntry> entries = ThreeEntries();
  folder.Write("k_index.dat", std::string(reinterpret_cast<const char*>(entries.data()), 30));
  SaveIndexEntry read[3];
  std::memset(read, 0xEE, sizeof read);
  ASSERT_EQ(ReadSaveIndex(read), 0);
  const u8* bytes = reinterpret_cast<const u8*>(read);
  EXPECT_EQ(std::memcmp(bytes, entries.data(), 30), 0);
  for (std::size_t i = 30; i < sizeof read; ++i) ASSERT_EQ(bytes[i], 0xEE) << "byte " << i;
}

TEST_F(SaveIndexTest, AMissingFileCannotBeRead) {
  SaveIndexEntry read[3];
  EXPECT_EQ(ReadSaveIndex(read), 1);
}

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
  ASSERT_EQ(WriteSaveIndex(entries.data(), 2), 0);
  const std::vector<SaveIndexEntry> after = IndexOnDisk();
  EXPECT_EQ(std::memcmp(&after[0], &original[0], 2 * sizeof(SaveIndexEntry)), 0);
  EXPECT_EQ(std::string(after[2].heroName), Cp932("ハヤテ"));
  EXPECT_EQ(after[2].heroChoice, 1);
  EXPECT_EQ(after[2].turn, 77u);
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
  std::memset(&entry, 0xCC, sizeof entry);
  FillSaveIndexEntry(&entry, hero, 5);
  std::string expected = "A";
  expected += Cp932("ハヤテハヤテハ");
  EXPECT_EQ(std::string(entry.heroName), expected);
  EXPECT_EQ(entry.heroChoice, 2);
  EXPECT_EQ(entry.turn, 5u);
}
