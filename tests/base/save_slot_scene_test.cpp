// The save-slot screen on the fake platform: the summaries read from the index, the delete question
// and its answer, a new game in an empty slot, loading a used slot, and a failed load.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/message_pump.h"
#include "engine/strings.h"
#include "game/base/base_scene.h"
#include "game/base/hero_choice.h"
#include "game/base/save_slot_scene.h"
#include "game/state/field_text.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "game/state/save_game.h"
#include "game/state/save_index.h"
#include "platform/keys.h"
#include "tests/base/scene_fixture.h"

namespace {

// SaveHero writes both the save file and its index entry, and Open enters the scene and checks
// that HandleSaveSlotInput is queued as the scene's input task.
class SaveSlotTest : public SceneTest {
 protected:
  // A game of the hero saved in the slot (its file and its index entry).
  static void SaveHero(int slot, const char* utf8, int hero) {
    ResetGameState(slot);
    CreateHero(Cp932(utf8), hero);
    // A fatal assertion inside this helper returns only from the helper, not from the test that
    // called it.
    ASSERT_EQ(SaveGame(slot), 0);
  }
  void Open() {
    // TaskAt applies the queued task requests first, so the input task queued on entry can be
    // found.
    ASSERT_EQ(EnterSaveSlotScene(0), 1);
    ASSERT_EQ(TaskAt(kTaskSceneInput), &HandleSaveSlotInput);
  }
  // The file lives in the fixture's temporary folder, which SetUp makes the program folder.
  std::filesystem::path File(const char* name) const { return folder.path() / name; }
};

// With no index file, every summary's heroChoice is 0, which marks an empty slot.
TEST_F(SaveSlotTest, AMissingIndexShowsThreeEmptySlots) {
  Open();
  for (const SaveIndexEntry& entry : g_slotSummaries.entries) EXPECT_EQ(entry.heroChoice, 0);
  ASSERT_NE(g_buttons.Find(3), nullptr);
  EXPECT_EQ(g_buttons.Find(3)->x, 104);
  EXPECT_EQ(g_buttons.Find(3)->y, 255);
  EXPECT_EQ(DrawSaveSlotScene(0), 2);
}

// An index that cannot be read whole hides no save: the screen shows each slot as its save file
// has it, and choosing one loads that game instead of starting a new one over it.
TEST_F(SaveSlotTest, ADamagedIndexStillShowsAndLoadsTheSaves) {
  SaveHero(0, "ファイン", 0);
  SaveHero(2, "エルリア", 1);
  // The index left by the two saves is read as it stands, so each row can be cut from it.
  std::ifstream in(File("k_index.dat"), std::ios::binary);
  const std::vector<u8> good{std::istreambuf_iterator<char>(in), {}};
  // The 84 bytes are three entries of 28 bytes each; the "one entry" row keeps only the first 28.
  ASSERT_EQ(good.size(), 84u);
  struct Row {
    const char* what;
    std::vector<u8> index;
  };
  // Each row is written over the index in turn: nothing, one entry, the whole index one byte
  // short, and 84 bytes of 0x5A.
  const Row rows[] = {
      {"empty", {}},
      {"one entry", std::vector<u8>(good.begin(), good.begin() + 28)},
      {"one byte short", std::vector<u8>(good.begin(), good.end() - 1)},
      {"garbage", std::vector<u8>(84, 0x5A)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    WriteBytes(File("k_index.dat"), row.index);
    // The state is reset to slot 1, so the slot of 2 seen after the click can only come from
    // loading slot 2's file.
    ResetGameState(1);
    Open();
    EXPECT_EQ(FieldText(g_slotSummaries.entries[0].heroName), Cp932("ファイン"));
    // heroChoice is the hero plus 1: hero 0 saved in slot 0 reads as 1, and hero 1 in slot 2 reads
    // as 2.
    EXPECT_EQ(g_slotSummaries.entries[0].heroChoice, 1);
    EXPECT_EQ(FieldText(g_slotSummaries.entries[2].heroName), Cp932("エルリア"));
    EXPECT_EQ(g_slotSummaries.entries[2].heroChoice, 2);
    EXPECT_EQ(DrawSaveSlotScene(0), 2);
    // Button ids are slots plus 1: button 3 is slot 2 here, and button 2 is slot 1 in the tests
    // below.
    Click(3);
    EXPECT_EQ(HandleSaveSlotInput(0), 1);
    EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterBaseScene);
    EXPECT_EQ(FieldText(g_units[kHeroUnit].name), Cp932("エルリア"));
    EXPECT_EQ(g_progress.slot, 2);
    // The queued tasks are removed so that the next row's TaskAt sees only the tasks its own click
    // queued.
    g_tasks.RemoveAll();
  }
}

TEST_F(SaveSlotTest, AHeroNameFillingItsFieldEndsAtTheFieldsLastByte) {
  SaveIndexEntry entries[3];
  std::memset(entries, 0, sizeof entries);
  // Entry 1's name fills its field with A and has no terminator, and its turn count is the largest
  // u32.
  std::memset(entries[1].heroName, 'A', sizeof entries[1].heroName);
  entries[1].heroChoice = 2;
  entries[1].turn = 0xFFFFFFFF;
  WriteBytes(File("k_index.dat"), std::vector<u8>(reinterpret_cast<u8*>(entries), reinterpret_cast<u8*>(entries + 3)));
  LoadSlotSummaries();
  // Read back as a C string, the summary's name holds exactly 16 letters A.
  EXPECT_EQ(std::string(g_slotSummaries.entries[1].heroName), std::string(16, 'A'));
  EXPECT_EQ(g_slotSummaries.entries[1].heroChoice, 2);
  Open();
  // Pointing at button 2 (slot 1) makes the scene draw that slot's unterminated name and its
  // largest turn count.
  g_buttons.pointedId = 2;
  EXPECT_EQ(DrawSaveSlotScene(0), 2);
}

TEST_F(SaveSlotTest, ARightClickAsksToDeleteAUsedSlotOnlyFromTheSeventhRun) {
  SaveHero(0, "ファイン", 0);
  Open();
  struct Case {
    i32 counter;
    u16 pointed;
    bool asks;
  };
  // The argument to HandleSaveSlotInput is the run counter. Counter 6 on used slot 0 asks nothing,
  // and counter 7 on empty slot 1 asks nothing either; only counter 7 on slot 0 queues the
  // question in the message window.
  const Case cases[] = {{6, 1, false}, {7, 2, false}, {7, 1, true}};
  for (const Case& c : cases) {
    // The trace shows, for example, 71 for counter 7 with button 1 pointed.
    SCOPED_TRACE(c.counter * 10 + c.pointed);
    g_buttons.pointedId = c.pointed;
    g_inputKeys = kInRight;
    EXPECT_EQ(HandleSaveSlotInput(c.counter), 0);
    EXPECT_EQ(TaskAt(kTaskMessageWindow) == &MessageWindowStep, c.asks);
  }
  EXPECT_EQ(g_messageWindow.pictureFrame, 0);
  EXPECT_EQ(g_messageWindow.y, 120);
  // The pending deletion is slot 0, the slot of button 1.
  EXPECT_EQ(g_slotSummaries.pendingDelete, 0);
}

TEST_F(SaveSlotTest, NoKeepsTheSlotAndYesClearsItsIndexEntryButKeepsTheFile) {
  SaveHero(0, "ファイン", 0);
  SaveHero(2, "エルリア", 1);
  Open();
  // No is tried first, then Yes. Closing the window and setting its answer makes the next run find
  // an answered question, and that run clears the answer back to kAnswerNone.
  for (u8 answer : {kAnswerNo, kAnswerYes}) {
    SCOPED_TRACE(answer);
    g_buttons.pointedId = 1;
    g_inputKeys = kInRight;
    HandleSaveSlotInput(7);
    CloseMessageWindow();
    g_messageWindow.answer = answer;
    EXPECT_EQ(HandleSaveSlotInput(8), 0);
    EXPECT_EQ(g_messageWindow.answer, kAnswerNone);
  }
  EXPECT_EQ(g_slotSummaries.entries[0].heroChoice, 0);
  SaveIndexEntry entries[3];
  std::memset(entries, 0, sizeof entries);
  ASSERT_EQ(ReadSaveIndex(entries), 0);
  EXPECT_EQ(entries[0].heroChoice, 0);
  EXPECT_EQ(entries[2].heroChoice, 2);
  // Slot 0's save file is k_save1.dat (slots are numbered from 1 in file names), and it stays
  // after its index entry is cleared.
  EXPECT_TRUE(std::filesystem::exists(File("k_save1.dat")));
}

TEST_F(SaveSlotTest, AnEmptySlotStartsANewGameThere) {
  SaveHero(0, "ファイン", 0);
  Open();
  // The slot is set to 0 first, so a slot of 1 afterwards shows that the click chose slot 1.
  g_progress.slot = 0;
  Click(2);
  EXPECT_EQ(HandleSaveSlotInput(0), 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &QueueHeroChoice);
  EXPECT_EQ(g_progress.slot, 1);
  EXPECT_EQ(g_progress.turn, 1u);
  EXPECT_EQ(g_units[kHeroUnit].name[0], 0);
  // A new game starts with turn 1, an empty hero name and an empty button list, and
  // QueueHeroChoice is queued to draw next.
  EXPECT_EQ(g_buttons.head, nullptr);
}

TEST_F(SaveSlotTest, AUsedSlotIsLoadedAndTheBaseEnteredWithCodeThree) {
  SaveHero(1, "エルリア", 1);
  // The state is reset before opening, so the hero name checked below can only come from the
  // loaded file.
  ResetGameState(0);
  Open();
  Click(2);
  EXPECT_EQ(HandleSaveSlotInput(0), 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterBaseScene);
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_LOADED);
  EXPECT_EQ(FieldText(g_units[kHeroUnit].name), Cp932("エルリア"));
  EXPECT_EQ(g_progress.slot, 1);
}

TEST_F(SaveSlotTest, AUsedSlotWhoseFileIsGoneEndsTheProgramAfterTheMessage) {
  SaveHero(2, "エルリア", 1);
  // The index still lists slot 2, but its file k_save3.dat is gone, so choosing it returns -1.
  std::filesystem::remove(File("k_save3.dat"));
  Open();
  Click(3);
  EXPECT_EQ(HandleSaveSlotInput(0), -1);
}

TEST_F(SaveSlotTest, HeldDigitsAndFunctionKeysChooseAsClicksDo) {
  struct Case {
    int key;
    int slot;
  };
  // Digit 3 gives slot 2 and numpad 1 gives slot 0, so both count slots from 1. kKeyF1 + 1 gives
  // slot 1, so the function keys count from F1 as slot 0. No slot is saved here, so each key
  // starts a new game.
  const Case cases[] = {{plat::kKey0 + 3, 2}, {plat::kKeyNumpad0 + 1, 0}, {plat::kKeyF1 + 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Open();
    platform.Press(c.key);
    PumpMessages();  // the window notes function keys from its events
    EXPECT_EQ(HandleSaveSlotInput(0), 1);
    // The key is released and the events pumped, so the next case starts with no key held.
    platform.Release(c.key);
    PumpMessages();
    EXPECT_EQ(TaskAt(kTaskSceneDraw), &QueueHeroChoice);
    EXPECT_EQ(g_progress.slot, c.slot);
    g_tasks.RemoveAll();
  }
}

}  // namespace
