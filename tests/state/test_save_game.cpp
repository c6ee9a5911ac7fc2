// Saving and loading whole games: the round trip, damaged files, failed writes and threads.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>

#include "game/state/armoury.h"
#include "game/state/field_text.h"
#include "game/state/options_file.h"
#include "game/state/save_game.h"
#include "game/state/weapons.h"
#include "game/state/save_slot_file.h"
#include "platform/ui_thread.h"
#include "save_fixture.h"

using SaveGameTest = SaveTest;

namespace {

// Returns the first index where the two vectors differ. If one is a prefix of the other, it
// returns the shorter length, so equal vectors yield their size.
std::size_t FirstDifference(const std::vector<u8>& a, const std::vector<u8>& b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] != b[i]) return i;
  }
  return a.size() == b.size() ? a.size() : std::min(a.size(), b.size());
}

}  // namespace

// FillWholeCompany(99) overwrites the state before loading, so a load that changed nothing would
// differ from the saved image.
TEST_F(SaveGameTest, AFullCompanySavesAndLoadsBackByteIdentical) {
  FillWholeCompany();
  g_options = 0x35;
  ASSERT_EQ(SaveGame(2), 0);
  const std::vector<u8> saved = CurrentImage();

  FillWholeCompany(99);
  ASSERT_EQ(LoadGame(2), 0);
  const std::vector<u8> loaded = CurrentImage();
  EXPECT_EQ(FirstDifference(saved, loaded), saved.size()) << "first differing byte of the image";
  EXPECT_EQ(std::string(g_stamp), "STAMP-0123456789");
  EXPECT_TRUE(platform.boxes.empty());
}

// The decoded image places the stamp at 0, progress at 20, options at 1660, units at 1664 and the
// later blocks at the offsets below. The gaps at 18, 1661 and 238488 must be zero.
TEST_F(SaveGameTest, TheFileHoldsEveryBlockAtItsOffset) {
  FillWholeCompany();
  ASSERT_EQ(SaveGame(0), 0);
  std::string file = folder.Read(SlotName(0));
  ASSERT_GE(file.size(), 32u);
  EXPECT_EQ(file.substr(0, 4), std::string("1Km\0", 4));
  SaveImage image;
  ASSERT_EQ(DecodeSaveFile(reinterpret_cast<u8*>(file.data()), static_cast<u32>(file.size()), &image),
            SaveFault::None);
  const u8* raw = reinterpret_cast<const u8*>(&image);
  EXPECT_EQ(std::memcmp(raw + 0, "STAMP-0123456789", 17), 0);
  EXPECT_EQ(std::memcmp(raw + 20, &g_progress, sizeof g_progress), 0);
  EXPECT_EQ(raw[1660], g_options);
  EXPECT_EQ(std::memcmp(raw + 1664, g_units, sizeof g_units), 0);
  EXPECT_EQ(std::memcmp(raw + 51704, g_teams, sizeof g_teams), 0);
  EXPECT_EQ(std::memcmp(raw + 52536, g_armoury, sizeof g_armoury), 0);
  EXPECT_EQ(std::memcmp(raw + 55224, g_recruits, sizeof g_recruits), 0);
  EXPECT_EQ(std::memcmp(raw + 55584, g_shopWeapons, sizeof g_shopWeapons), 0);
  EXPECT_EQ(std::memcmp(raw + 56256, &g_dungeonBlock, sizeof g_dungeonBlock), 0);
  EXPECT_EQ(std::memcmp(raw + 237112, g_rivalStats, sizeof g_rivalStats), 0);
  const u8 zeros[32] = {};
  EXPECT_EQ(std::memcmp(raw + 238488, zeros, 32), 0);
  EXPECT_EQ(std::memcmp(raw + 18, zeros, 2), 0);
  EXPECT_EQ(std::memcmp(raw + 1661, zeros, 3), 0);
}

// 5500 ms since the anchor adds 5 whole seconds (10 becomes 15). Saving also stores the slot and
// sets inUse.
TEST_F(SaveGameTest, SavingMarksTheProgressBlockAndAddsThePlayTime) {
  g_progress.slot = 0;
  g_progress.inUse = 0;
  g_progress.playSeconds = 10;
  g_playTimeAnchor = platform.now;
  platform.now += 5500;
  ASSERT_EQ(SaveGame(1), 0);
  EXPECT_EQ(g_progress.slot, 1);
  EXPECT_EQ(g_progress.inUse, 1);
  EXPECT_EQ(g_progress.playSeconds, 15u);
}

// The options byte goes into the image, but a load leaves the current g_options as it is: 3 was
// saved and 1 stays.
TEST_F(SaveGameTest, TheOptionsByteKeepsItsCurrentValue) {
  g_options = 3;
  ASSERT_EQ(SaveGame(0), 0);
  g_options = 1;
  ASSERT_EQ(LoadGame(0), 0);
  EXPECT_EQ(g_options, 1);
}

// An armoury with holes is saved with its weapons closed up. The live g_armoury keeps its holes,
// and the load gives 11, 12 and 14 in places 0 to 2.
TEST_F(SaveGameTest, AnArmouryWithEmptiedPlacesIsSavedPacked) {
  // Places 0 and 3 were emptied by an equipment exchange still open when the game is saved.
  std::memset(g_armoury, 0, sizeof g_armoury);
  const int attacks[] = {0, 11, 12, 0, 14};
  for (int place = 0; place < 5; ++place) {
    if (attacks[place] == 0) continue;
    CreateWeapon(&g_armoury[place], 3, 0, 1);
    g_armoury[place].attack = static_cast<u8>(attacks[place]);
  }
  ASSERT_EQ(SaveGame(0), 0);
  EXPECT_EQ(g_armoury[0].name[0], 0);  // the open exchange keeps its places
  ASSERT_EQ(LoadGame(0), 0);
  ASSERT_EQ(CountArmoury(), 3);
  EXPECT_EQ(g_armoury[0].attack, 11);
  EXPECT_EQ(g_armoury[1].attack, 12);
  EXPECT_EQ(g_armoury[2].attack, 14);
  for (int place = 3; place < kArmouryPlaces; ++place) EXPECT_EQ(g_armoury[place].name[0], 0) << place;
}

// The file copied from slot 0 stores slot 0, but loading it from slot 2 sets the progress slot to
// 2.
TEST_F(SaveGameTest, ALoadedGameTakesTheSlotItWasLoadedFrom) {
  ASSERT_EQ(SaveGame(0), 0);
  std::filesystem::copy_file(folder.Path(SlotName(0)), folder.Path(SlotName(2)));
  std::vector<SaveIndexEntry> entries = IndexOnDisk();
  entries[2] = entries[0];
  WriteIndex(entries);
  ASSERT_EQ(LoadGame(2), 0);
  EXPECT_EQ(g_progress.slot, 2);
}

// Each damaged file is made from a good save of slot 1 by one change.
struct DamageRow {
  const char* what;
  void (*damage)(std::string& file);
  SaveFault fault;
};

// Every third byte is set, giving a body whose size differs from the image size.
std::vector<u8> RawOfSize(std::size_t n) {
  std::vector<u8> raw(n, 0);
  for (std::size_t i = 0; i < n; i += 3) raw[i] = static_cast<u8>(i);
  return raw;
}

// Header offsets as these rows use them: bytes 0 to 3 are the magic, which ends in a NUL; 4 is the
// raw size, 8 the raw check and 15 a byte of the body check. MakeContainer with seed 9 wraps raw
// bytes of the wrong size.
const DamageRow kDamaged[] = {
    {"last byte changed", [](std::string& f) { f.back() ^= 0x01; }, SaveFault::BodyCheck},
    {"wrong magic", [](std::string& f) { f[1] = 'k'; }, SaveFault::BadMagic},
    {"no NUL after the magic", [](std::string& f) { f[3] = ' '; }, SaveFault::BadMagic},
    {"wrong raw size", [](std::string& f) { f[4] ^= 0x01; }, SaveFault::BadRawSize},
    {"raw check changed", [](std::string& f) { f[8] ^= 0x01; }, SaveFault::RawCheck},
    {"body check changed", [](std::string& f) { f[15] ^= 0x80; }, SaveFault::BodyCheck},
    {"truncated body", [](std::string& f) { f.resize(f.size() - 100); }, SaveFault::BadLength},
    {"one byte appended", [](std::string& f) { f.push_back('\0'); }, SaveFault::BadLength},
    {"over the size limit", [](std::string& f) { f.resize(kSaveFileLimit + 1); }, SaveFault::TooLarge},
    {"a 10-byte file", [](std::string& f) { f.resize(10); }, SaveFault::ShortHeader},
    {"an empty file", [](std::string& f) { f.clear(); }, SaveFault::ShortHeader},
    {"a header without a body",
     [](std::string& f) {
       // This zeroes twelve header bytes from offset 8, which include both check values. The check
       // over no bytes is 0, so decoding gets as far as the unpacked size.
       f.resize(32);
       std::memset(f.data() + 8, 0, 12);
     },
     SaveFault::BadUnpackedSize},
    {"a body that unpacks to more",
     [](std::string& f) { f = MakeContainer(RawOfSize(kSaveImageSize + 100), 9); },
     SaveFault::BadUnpackedSize},
    {"a body that unpacks to fewer",
     [](std::string& f) { f = MakeContainer(RawOfSize(kSaveImageSize - 1), 9); },
     SaveFault::BadUnpackedSize},
    {"no file", [](std::string& f) { f = "<none>"; }, SaveFault::Missing},
};

// Each damaged file must fail to load with its own fault. The options byte must keep the value set
// before the load, and no box may appear.
TEST_F(SaveGameTest, DamagedFilesAreRefused) {
  CreateHero(Cp932("ハヤテ"), 1);
  ASSERT_EQ(SaveGame(1), 0);
  const std::string good = folder.Read(SlotName(1));
  for (const DamageRow& row : kDamaged) {
    std::string file = good;
    row.damage(file);
    std::filesystem::remove(folder.Path(SlotName(1)));
    if (file != "<none>") folder.Write(SlotName(1), file);

    g_options = 0x21;
    SaveFault fault = SaveFault::None;
    EXPECT_EQ(LoadGameWithFault(1, &fault), 1) << row.what;
    EXPECT_EQ(fault, row.fault) << row.what << ": " << SaveFaultText(fault);
    EXPECT_EQ(g_options, 0x21) << row.what;
  }
  EXPECT_TRUE(platform.boxes.empty());
}

// Saving does not check gold against kMaxGold, but loading refuses the record with InvalidState.
TEST_F(SaveGameTest, RecordsThatBreakALimitAreRefused) {
  g_progress.gold = kMaxGold + 1;
  ASSERT_EQ(SaveGame(0), 0);
  SaveFault fault = SaveFault::None;
  EXPECT_EQ(LoadGameWithFault(0, &fault), 1);
  EXPECT_EQ(fault, SaveFault::InvalidState);
}

// Byte 20 holds the scramble seed, and all 255 other values of it must make decoding fail.
TEST_F(SaveGameTest, EveryWrongScrambleSeedFails) {
  ASSERT_EQ(SaveGame(0), 0);
  const std::string good = folder.Read(SlotName(0));
  SaveImage image;
  for (int change = 1; change < 256; ++change) {
    std::string file = good;
    file[20] = static_cast<char>(file[20] ^ change);
    EXPECT_NE(DecodeSaveFile(reinterpret_cast<u8*>(file.data()), static_cast<u32>(file.size()), &image),
              SaveFault::None)
        << "seed changed by " << change;
  }
}

// Slot 2 has no file, yet gold is reset to 8000 and the slot is set to 2. The reset therefore runs
// before the file is read.
TEST_F(SaveGameTest, ALoadResetsTheGameBeforeReadingTheFile) {
  g_progress.gold = 77;
  EXPECT_EQ(LoadGame(2), 1);
  EXPECT_EQ(g_progress.gold, 8000);
  EXPECT_EQ(g_progress.slot, 2);
}

// Only slots 0 to 2 exist. Slot 3 would name k_save4.dat, because file names count from 1.
TEST_F(SaveGameTest, SlotsOutsideTheThreeAreRefused) {
  EXPECT_EQ(LoadGame(3), 1);
  EXPECT_EQ(LoadGame(-1), 1);
  EXPECT_EQ(SaveGame(3), 1);
  EXPECT_FALSE(std::filesystem::exists(folder.Path("k_save4.dat")));
}

// A write that cannot be finished leaves the previous save loadable and the index as it was.
struct BlockedWrite {
  const char* what;
  const char* blocked;  // a folder in the way of this file
};

const BlockedWrite kBlockedWrites[] = {
    {"the new save file cannot be written", "k_save2.dat.tmp"},
    {"the new index cannot be written", "k_index.dat.tmp"},
};

// A folder at a temporary file's path makes that write fail. The turn is changed to 2 before the
// failed save, so loading turn 1 afterwards proves the old save survived.
TEST_F(SaveGameTest, AFailedSaveKeepsTheOldSaveAndTheIndex) {
  for (const BlockedWrite& row : kBlockedWrites) {
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    ResetGameState(1);
    CreateHero(Cp932("ハヤテ"), 0);
    ASSERT_EQ(SaveGame(1), 0);
    const std::string oldSave = folder.Read(SlotName(1));
    const std::string oldIndex = folder.Read("k_index.dat");

    std::filesystem::create_directories(folder.Path(std::string(row.blocked) + "/x"));
    platform.boxes.clear();
    g_progress.turn = 2;
    platform.log.clear();
    EXPECT_EQ(SaveGame(1), 1) << row.what;
    EXPECT_EQ(MessageDialogTexts(), std::vector<std::string>{"SAVEに失敗しました。"}) << row.what;
    EXPECT_TRUE(platform.boxes.empty()) << row.what;
    EXPECT_EQ(folder.Read(SlotName(1)), oldSave) << row.what;
    EXPECT_EQ(folder.Read("k_index.dat"), oldIndex) << row.what;
    std::filesystem::remove_all(folder.Path(row.blocked));
    // Once the blocker is removed, no temporary file may remain in the folder.
    for (const std::string& name : FolderNames()) {
      EXPECT_EQ(name.find(".tmp"), std::string::npos) << row.what << ": left " << name;
    }
    EXPECT_EQ(LoadGame(1), 0) << row.what;
    EXPECT_EQ(g_progress.turn, 1) << row.what;
  }
}

// Entries 0 and 2 must come back byte for byte, reserved bytes included. Entry 1 stores hero
// choice 1 as 2, because 0 marks an empty slot.
TEST_F(SaveGameTest, SavingOneSlotKeepsTheOtherEntriesOfTheIndex) {
  std::vector<SaveIndexEntry> entries(3);
  std::memset(entries.data(), 0, sizeof(SaveIndexEntry) * 3);
  std::strcpy(entries[0].heroName, "zero");
  entries[0].heroChoice = 1;
  entries[0].turn = 40;
  entries[0].reserved2[1] = 0x77;
  std::strcpy(entries[2].heroName, "two");
  entries[2].heroChoice = 2;
  entries[2].turn = 90;
  WriteIndex(entries);

  CreateHero(Cp932("ハヤテ"), 1);
  g_progress.turn = 12;
  ASSERT_EQ(SaveGame(1), 0);
  const std::vector<SaveIndexEntry> after = IndexOnDisk();
  EXPECT_EQ(std::memcmp(&after[0], &entries[0], sizeof entries[0]), 0);
  EXPECT_EQ(std::memcmp(&after[2], &entries[2], sizeof entries[2]), 0);
  EXPECT_EQ(std::string(after[1].heroName), Cp932("ハヤテ"));
  EXPECT_EQ(after[1].heroChoice, 2);
  EXPECT_EQ(after[1].turn, 12u);
}

// With the index deleted, saving slot 1 rebuilds entries 0 and 2 from their save files. Choice 0
// is stored as 1.
TEST_F(SaveGameTest, WithoutAReadableIndexTheOtherEntriesComeFromTheirSaves) {
  CreateHero(Cp932("アカネ"), 0);
  g_progress.turn = 30;
  ASSERT_EQ(SaveGame(0), 0);
  ResetGameState(2);
  CreateHero(Cp932("ソラ"), 1);
  g_progress.turn = 50;
  ASSERT_EQ(SaveGame(2), 0);
  std::filesystem::remove(folder.Path("k_index.dat"));

  ResetGameState(1);
  CreateHero(Cp932("ハヤテ"), 1);
  ASSERT_EQ(SaveGame(1), 0);
  const std::vector<SaveIndexEntry> index = IndexOnDisk();
  EXPECT_EQ(std::string(index[0].heroName), Cp932("アカネ"));
  EXPECT_EQ(index[0].heroChoice, 1);
  EXPECT_EQ(index[0].turn, 30u);
  EXPECT_EQ(std::string(index[2].heroName), Cp932("ソラ"));
  EXPECT_EQ(index[2].turn, 50u);
  EXPECT_EQ(LoadGame(0), 0);
  EXPECT_EQ(LoadGame(2), 0);
}

// An 18-character hero name, wider than the index's name field, must not keep the save from
// loading with the full name.
TEST_F(SaveGameTest, AHeroNameLongerThanTheIndexFieldStillLoads) {
  CreateHero("x", 0);
  std::memset(g_units[kHeroUnit].name, 'N', 18);
  g_units[kHeroUnit].name[18] = 0;
  ASSERT_EQ(SaveGame(0), 0);
  EXPECT_EQ(LoadGame(0), 0);
  EXPECT_EQ(std::string(g_units[kHeroUnit].name), std::string(18, 'N'));
}

// Each file is on the disk before it takes its name; the save's file takes its name before the index.
TEST_F(SaveGameTest, EachFileIsFlushedBeforeItTakesItsName) {
  using S = plat::FileStep;
  // A save writes and flushes its temporary save file, then its temporary index, and only then
  // renames the save before the index.
  struct Row {
    const char* what;
    void (*write)();
    std::vector<S> steps;
  };
  const Row rows[] = {
      {"a save", [] { ASSERT_EQ(SaveGame(0), 0); },
       {S::OpenForWriting, S::Write, S::Flush, S::OpenForWriting, S::Write, S::Flush, S::Rename, S::Rename}},
      {"the index", [] { ASSERT_EQ(ClearSaveIndexEntry(0), 0); }, {S::OpenForWriting, S::Write, S::Flush, S::Rename}},
      {"the options file", [] { SaveOptions(3); }, {S::OpenForWriting, S::Write, S::Flush, S::Rename}},
  };
  for (const Row& row : rows) {
    FileStepWatch watch;
    row.write();
    EXPECT_EQ(watch.steps, row.steps) << row.what;
  }
}

// Every file that cannot be written is reported in the game's message dialog.
TEST_F(SaveGameTest, AFileThatCannotBeWrittenShowsTheMessageDialog) {
  // Each writer reports a failed write through the message dialog only. Nothing but the blocking
  // folder may be left in the folder.
  struct Row {
    const char* what;
    const char* blocked;  // a folder in the way of the temporary file
    bool (*write)();      // true when the writer answered its failure
  };
  const Row rows[] = {
      {"a save", "k_save1.dat.tmp", [] { return SaveGame(0) == 1; }},
      {"the index", "k_index.dat.tmp",
       [] {
         SaveIndexEntry entries[3] = {};
         return WriteSaveIndex(entries, 0) == 1;
       }},
      {"the options file", "k_opt.sys.tmp",
       [] {
         // SaveOptions sets g_options even when its file cannot be written.
         SaveOptions(0x0B);
         return g_options == 0x0B;
       }},
  };
  for (const Row& row : rows) {
    // Restore with no files empties the folder before each row.
    Restore({});
    std::filesystem::create_directories(folder.Path(std::string(row.blocked) + "/x"));
    platform.log.clear();
    EXPECT_TRUE(row.write()) << row.what;
    EXPECT_EQ(MessageDialogTexts(), std::vector<std::string>{"SAVEに失敗しました。"}) << row.what;
    EXPECT_TRUE(platform.boxes.empty()) << row.what;
    EXPECT_EQ(FolderNames(), std::vector<std::string>{row.blocked}) << row.what << ": nothing else is written";
  }
}

namespace {

// A save as the game makes one: slot, hero, hero choice and turn.
struct PlayedSave {
  const char* what;
  int slot;
  const char* hero;
  int choice;
  u32 turn;
};

// Each save starts from a game reset for its slot, so state from the previous save does not carry
// over.
int Save(const PlayedSave& game) {
  ResetGameState(game.slot);
  CreateHero(Cp932(game.hero), game.choice);
  g_progress.turn = game.turn;
  return SaveGame(game.slot);
}

// The slots a program started afterwards finds: the entry its save-slot screen shows, and for a used
// one whether loading gives that game. "" for an empty slot.
std::vector<std::string> SlotsFoundAtStart() {
  const auto describe = [](const SaveIndexEntry& entry) {
    return std::string(FieldText(entry.heroName)) + "/" + std::to_string(entry.heroChoice) + "/" +
           std::to_string(entry.turn);
  };
  SaveIndexEntry entries[kSaveSlots];
  ReadOrRebuildSaveIndex(entries);
  std::vector<std::string> found;
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    // Hero choice 0 marks an empty slot.
    if (entries[slot].heroChoice == 0) {
      found.emplace_back();
      continue;
    }
    std::string shown = describe(entries[slot]);
    SaveIndexEntry loaded;
    if (LoadGame(slot) != 0) {
      shown += " (does not load)";
    } else if (FillSaveIndexEntry(&loaded); describe(loaded) != shown) {
      shown += " (loads " + describe(loaded) + ")";
    }
    found.push_back(shown);
  }
  return found;
}

// Slot 0 holds a game at turn 2; slot 1 a deleted game (its file stays); slot 2 nothing.
const PlayedSave kSlotsBefore[] = {{"", 0, "アカネ", 0, 2}, {"", 1, "ミナ", 1, 9}};
// These are a turn change in a used slot, a new game over a slot whose index entry was cleared but
// whose file remains, and a new game in a slot with no file.
const PlayedSave kSavesStopped[] = {
    {"a turn change", 0, "アカネ", 0, 4},
    {"a new game over a deleted slot", 1, "ソラ", 1, 1},
    {"a new game in an empty slot", 2, "ハヤテ", 0, 1},
};

}  // namespace

// A program killed at any step of a save leaves every slot it shows loadable: before the save's
// file takes its name the slots are as they were, afterwards the new save is found (the index left
// under its temporary name serves where the old index has no entry).
TEST_F(SaveGameTest, AProgramKilledAtAnyStepOfASaveLeavesEverySlotLoadable) {
  // After entry 1 is cleared, slot 1 shows as empty although its file stays.
  for (const PlayedSave& game : kSlotsBefore) ASSERT_EQ(Save(game), 0);
  ASSERT_EQ(ClearSaveIndexEntry(1), 0);
  const auto filesBefore = Snapshot();
  const std::vector<std::string> slotsBefore = SlotsFoundAtStart();
  ASSERT_EQ(slotsBefore, (std::vector<std::string>{Cp932("アカネ") + "/1/2", "", ""}));

  for (const PlayedSave& game : kSavesStopped) {
    Restore(filesBefore);
    std::vector<plat::FileStep> steps;
    {
      FileStepWatch watch;
      ASSERT_EQ(Save(game), 0);
      steps = watch.steps;
    }
    const std::vector<std::string> slotsAfter = SlotsFoundAtStart();
    // The first rename is the save file's rename, so kills at or before that step must leave the
    // slots as they were.
    const std::size_t saveRenamed = std::find(steps.begin(), steps.end(), plat::FileStep::Rename) - steps.begin();
    ASSERT_LT(saveRenamed, steps.size());
    for (std::size_t step = 0; step < steps.size(); ++step) {
      SCOPED_TRACE(std::string(game.what) + ", killed at step " + std::to_string(step));
      Restore(filesBefore);
      {
        // Kill throws ProgramKilled at the given step, before that step runs.
        FileStepWatch watch(FileStepWatch::Action::Kill, step);
        EXPECT_THROW(Save(game), ProgramKilled);
      }
      EXPECT_EQ(SlotsFoundAtStart(), step <= saveRenamed ? slotsBefore : slotsAfter);
      // The next save leaves the pair whole again.
      ASSERT_EQ(Save(game), 0);
      EXPECT_EQ(SlotsFoundAtStart(), slotsAfter);
      // After the repeated save, the index must read cleanly again.
      EXPECT_EQ(ReadSaveIndex(std::vector<SaveIndexEntry>(3).data()), 0);
      for (const std::string& name : FolderNames()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
  }
  EXPECT_TRUE(platform.boxes.empty());
}

// A step of a save that fails is reported, and leaves every slot that is shown loadable.
TEST_F(SaveGameTest, AFailedStepOfASaveLeavesEverySlotLoadable) {
  // A failure at any step makes the save return 1 and show the dialog. The slots found afterwards
  // must match either the state before or the state after.
  for (const PlayedSave& game : kSlotsBefore) ASSERT_EQ(Save(game), 0);
  ASSERT_EQ(ClearSaveIndexEntry(1), 0);
  const auto filesBefore = Snapshot();
  const std::vector<std::string> slotsBefore = SlotsFoundAtStart();

  for (const PlayedSave& game : kSavesStopped) {
    Restore(filesBefore);
    std::size_t steps = 0;
    {
      FileStepWatch watch;
      ASSERT_EQ(Save(game), 0);
      steps = watch.steps.size();
    }
    const std::vector<std::string> slotsAfter = SlotsFoundAtStart();
    for (std::size_t step = 0; step < steps; ++step) {
      SCOPED_TRACE(std::string(game.what) + ", step " + std::to_string(step) + " fails");
      Restore(filesBefore);
      platform.log.clear();
      {
        FileStepWatch watch(FileStepWatch::Action::Fail, step);
        EXPECT_EQ(Save(game), 1);
      }
      EXPECT_EQ(MessageDialogTexts(), std::vector<std::string>{"SAVEに失敗しました。"});
      const std::vector<std::string> found = SlotsFoundAtStart();
      EXPECT_TRUE(found == slotsBefore || found == slotsAfter) << testing::PrintToString(found);
      for (const std::string& name : FolderNames()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
  }
}

// The trade's worker thread saves while the UI thread keeps working with its own buffers.
TEST_F(SaveGameTest, ASaveOnAWorkerThreadBesideTheUiThread) {
  // While the worker saves slot 0, the UI thread decodes another image (gold 5, seed 3) over and
  // over and answers UI requests. Both threads' results must stay intact.
  FillWholeCompany();
  const std::vector<u8> expected = CurrentImage();
  std::unique_ptr<SaveImage> other(new SaveImage);
  BuildSaveImage(other.get());
  other->progress.gold = 5;
  ByteBuffer otherFile;
  const i64 otherSize = EncodeSaveFile(*other, 3, &otherFile);
  ASSERT_GT(otherSize, 0);

  // 99 marks that the worker has not finished yet; the loop runs at least three rounds even if the
  // worker finishes first.
  std::atomic<int> result{99};
  std::thread worker([&] { result = SaveGame(0); });
  std::unique_ptr<SaveImage> decoded(new SaveImage);
  int rounds = 0;
  while (result == 99 || rounds < 3) {
    std::string copy(reinterpret_cast<const char*>(otherFile.data()), static_cast<std::size_t>(otherSize));
    ASSERT_EQ(DecodeSaveFile(reinterpret_cast<u8*>(copy.data()), static_cast<u32>(copy.size()), decoded.get()),
              SaveFault::None);
    ASSERT_EQ(std::memcmp(decoded.get(), other.get(), sizeof(SaveImage)), 0);
    plat::RunUiRequests();  // a failing save would ask for its message box here
    ++rounds;
  }
  worker.join();
  ASSERT_EQ(result, 0);

  std::unique_ptr<SaveImage> saved(new SaveImage);
  ASSERT_EQ(ReadSaveSlotFile(0, saved.get()), SaveFault::None);
  std::vector<u8> now = CurrentImage();
  EXPECT_EQ(std::memcmp(saved.get(), now.data(), sizeof(SaveImage)), 0);
  // The units in the saved file must equal those captured before the thread started, at image
  // offset 1664.
  EXPECT_EQ(std::memcmp(saved.get()->units, expected.data() + 1664, sizeof g_units), 0);
}
