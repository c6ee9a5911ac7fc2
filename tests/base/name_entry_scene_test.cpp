// The hero choice and the name entry on the fake platform: the choice keys, the figure's cross-fade
// and flight, typing, backspace, OK with its checks, back, rename mode and the hand-over to the base.
#include <gtest/gtest.h>

#include <string>

#include "engine/message_pump.h"
#include "engine/scene_counter.h"
#include "engine/strings.h"
#include "engine/surface.h"
#include "game/base/base_scene.h"
#include "game/base/hero_choice.h"
#include "game/base/kana_table.h"
#include "game/base/name_entry.h"
#include "game/base/name_text.h"
#include "game/state/records.h"
#include "platform/keys.h"
#include "tests/base/scene_fixture.h"

namespace {

// Cuts the handover field at NameLength, so bytes past the name never reach the comparisons; an
// unterminated field gives 13 bytes.
std::string Entered() { return std::string(g_sceneHandover.enteredName, NameLength(g_sceneHandover.enteredName)); }

// Zeroes the whole field before copying, so no byte of an earlier, longer name survives past the
// new one. CopyBounded keeps the CP932 text inside the field.
void SetEntered(const char* utf8) {
  std::memset(g_sceneHandover.enteredName, 0, sizeof g_sceneHandover.enteredName);
  CopyBounded(g_sceneHandover.enteredName, sizeof g_sceneHandover.enteredName, Cp932(utf8));
}

// The name is prefilled with two kana so the first test can see the hero choice's set-up clear it.
class HeroChoiceTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    SetEntered("アイ");
    ASSERT_EQ(EnterHeroChoiceScene(0), 1);
    ASSERT_EQ(TaskAt(kTaskSceneInput), &HandleHeroChoiceInput);
  }
};

// Button 7 is placed at x 156 and button 8 at x 344. The scene counter starts at 0, meaning no
// choice yet.
TEST_F(HeroChoiceTest, TheSetUpClearsTheNameAndShowsBothHeroButtons) {
  EXPECT_EQ(Entered(), "");
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &DrawHeroChoiceScene);
  ASSERT_NE(g_buttons.Find(7), nullptr);
  ASSERT_NE(g_buttons.Find(8), nullptr);
  EXPECT_EQ(g_buttons.Find(7)->x, 156);
  EXPECT_EQ(g_buttons.Find(8)->x, 344);
  EXPECT_EQ(g_sceneCounter, 0);
}

// Each row chooses by one means: a button click, a lone numpad arrow (bits 4 and 6) or digit key 1
// or 2. heroChoice starts at 7 so the row can see it overwritten, and the counter turns 1 once a
// choice is made.
TEST_F(HeroChoiceTest, EveryWayOfChoosingAndOnlyOnce) {
  struct Case {
    const char* how;
    u16 button, numpad;
    int key;
    int hero;
  };
  const Case cases[] = {
      {"button 7", 7, 0, 0, 0},          {"button 8", 8, 0, 0, 1},
      {"left", 0, 1u << 4, 0, 0},        {"right", 0, 1u << 6, 0, 1},
      {"digit 1", 0, 0, plat::kKey0 + 1, 0}, {"digit 2", 0, 0, plat::kKey0 + 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    g_sceneCounter = 0;
    g_sceneHandover.heroChoice = 7;
    if (c.button) Click(c.button);
    g_numpadKeys = c.numpad;
    if (c.key) platform.Press(c.key);
    EXPECT_EQ(HandleHeroChoiceInput(0), 0);
    EXPECT_EQ(g_sceneCounter, 1);
    EXPECT_EQ(g_sceneHandover.heroChoice, c.hero);
    // Once chosen, nothing chooses again.
    Click(c.hero == 0 ? 8 : 7);
    EXPECT_EQ(HandleHeroChoiceInput(0), 0);
    EXPECT_EQ(g_sceneHandover.heroChoice, c.hero);
    // The key, the hot button and the numpad bits are cleared so the next row starts with no input
    // held.
    if (c.key) platform.Release(c.key);
    g_buttons.ResetHot();
    g_numpadKeys = 0;
  }
  // The numpad arrows count only alone.
  g_sceneCounter = 0;
  g_numpadKeys = (1u << 4) | (1u << 6);
  HandleHeroChoiceInput(0);
  EXPECT_EQ(g_sceneCounter, 0);
}

TEST_F(HeroChoiceTest, TheFigureCrossFadesBetweenItsFrames) {
  // Frame k of the plain test pictures is colour 30 + k; the figure's frames are 16..23.
  const std::size_t even = 108 * 640 + 286, odd = even + 1;
  struct Case {
    i32 counter;
    u8 even, odd;
  };
  const Case cases[] = {
      {0, 46, 46},  // the previous frame (23) checkered under frame 16
      {1, 46, 46},
      {2, 46, 47},  // frame 17 checkered over frame 16
      {3, 47, 47},
      {23, 53, 46},  // frame 23, the next (16) checkered over it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    EXPECT_EQ(DrawHeroChoiceScene(c.counter), 0);
    EXPECT_EQ(screen[even], c.even);
    EXPECT_EQ(screen[odd], c.odd);
  }
  // Drawing alone, without a choice, leaves the counter at 0.
  EXPECT_EQ(g_sceneCounter, 0);
}

// After button 8, the draw call returns nonzero on the eleventh frame. It hands over to
// EnterNameEntryScene as a new game for hero 1, with the button list emptied.
TEST_F(HeroChoiceTest, AfterTheChoiceElevenFramesLeadToTheNameEntry) {
  Click(8);
  HandleHeroChoiceInput(0);
  int frames = 1;
  while (DrawHeroChoiceScene(frames) == 0) {
    ++frames;
    // The bound stops the loop if the draw call never finishes.
    ASSERT_LT(frames, 30);
  }
  EXPECT_EQ(frames, 11);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterNameEntryScene);
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_NEW_GAME);
  EXPECT_EQ(g_sceneHandover.heroChoice, 1);
  EXPECT_EQ(g_buttons.head, nullptr);
}

class NameEntryTest : public SceneTest {
 protected:
  // A new game loads the selection images first, as the hero choice would have. Entering then
  // returns 1 and installs the input and draw tasks.
  void Open(u8 entryCode, u8 hero = 0) {
    g_sceneHandover.entryCode = entryCode;
    g_sceneHandover.heroChoice = hero;
    if (entryCode == ENTRY_NEW_GAME) {
      ASSERT_EQ(LoadSelectImages(), 0);  // the hero choice loaded them
    }
    ASSERT_EQ(EnterNameEntryScene(0), 1);
    ASSERT_EQ(TaskAt(kTaskSceneInput), &HandleNameEntryInput);
    ASSERT_EQ(TaskAt(kTaskSceneDraw), &DrawNameEntryScene);
  }
  // Unit 5 is being renamed; unit 6 and an offer hold other names.
  void OpenRenaming() {
    // Clearing all units and recruits leaves only the three names below for the duplicate checks.
    std::memset(g_units, 0, sizeof g_units);
    std::memset(g_recruits, 0, sizeof g_recruits);
    CopyBounded(g_units[5].name, sizeof g_units[5].name, Cp932("ゴンザ"));
    g_units[5].unitClass = 1;
    CopyBounded(g_units[6].name, sizeof g_units[6].name, Cp932("ミスト"));
    CopyBounded(g_recruits[0].name, sizeof g_recruits[0].name, Cp932("ダグ"));
    g_sceneHandover.namedUnit = 5;
    SetEntered("ゴンザ");
    Open(ENTRY_RENAMED);
  }
  // Walks the CP932 text two bytes at a time and clicks kFirstKanaButton plus the matching table
  // entry. A pair found in no entry, or an odd last byte, is passed over without a click.
  static void Type(const char* utf8) {
    const std::string text = Cp932(utf8);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
      for (int entry = 0; entry < kKanaEntries; ++entry) {
        if (text.compare(i, 2, KanaEntry(entry)) == 0) {
          Click(static_cast<u16>(kFirstKanaButton + entry));
          EXPECT_EQ(HandleNameEntryInput(0), 0);
          break;
        }
      }
    }
  }
  // OK, answering a modal message window with Enter; the picture it showed, or -1 when none.
  int PressOkSeeingModal() {
    int picture = -1;
    // The hook runs while the modal window waits inside HandleNameEntryInput. It records the
    // picture and presses Enter, so the modal is answered from within the call.
    platform.onPresent = [&] {
      if (g_messageWindow.modal && g_curButtons == &g_messageButtons) {
        picture = g_messageWindow.pictureFrame;
        platform.Press(plat::kKeyEnter);
      }
    };
    Click(14);
    EXPECT_EQ(HandleNameEntryInput(0), 0);
    platform.onPresent = nullptr;
    // Enter is released so it is not still held at the next step.
    platform.Release(plat::kKeyEnter);
    return picture;
  }
  // The confirmation is a yes/no window with picture 0 installed as a task. A refusal is modal
  // instead: picture 1 for a reserved new-hero name, 2 in rename mode.
  static bool ConfirmationOpen() {
    return TaskAt(kTaskMessageWindow) == &MessageWindowStep && g_messageWindow.pictureFrame == 0 &&
           g_messageWindow.type == kMessageYesNo;
  }
};

// The 86 buttons are OK (14), back (15) and the 84 kana. Ids from 16 follow the table, blanks get
// no button (16 + 36), and 16 + 99 is BS.
TEST_F(NameEntryTest, ANewHerosSceneHasOkBackAndEightyFourKanaButtons) {
  Open(ENTRY_NEW_GAME);
  int count = 0;
  for (const ButtonNode* node = g_buttons.head; node; node = node->next) ++count;
  EXPECT_EQ(count, 86);
  ASSERT_NE(g_buttons.Find(14), nullptr);
  ASSERT_NE(g_buttons.Find(15), nullptr);
  EXPECT_EQ(g_buttons.Find(14)->y, 270);
  EXPECT_EQ(g_buttons.Find(15)->y, 321);
  EXPECT_EQ(g_buttons.Find(16 + 36), nullptr);  // a blank
  EXPECT_EQ(g_buttons.Find(16 + 99)->x, 376);
}

TEST_F(NameEntryTest, TypingStopsAtSixKanaAndEveryBackspaceRemovesOne) {
  Open(ENTRY_NEW_GAME);
  // The seventh kana is dropped at the six-kana limit.
  Type("アイウエオカキ");
  EXPECT_EQ(Entered(), Cp932("アイウエオカ"));
  struct Case {
    const char* how;
    u16 button, inputKeys, numpad;
    int key;
  };
  const Case cases[] = {
      {"BS button", 16 + 99, 0, 0, 0},
      {"right click", 0, kInRight, 0, 0},
      {"left arrow", 0, 0, 1u << 4, 0},
      {"backspace key", 0, 0, 0, plat::kKeyBackspace},
  };
  const char* const after[] = {"アイウエオ", "アイウエ", "アイウ", "アイ"};
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.how);
    if (c.button) Click(c.button);
    g_inputKeys = c.inputKeys;
    g_numpadKeys = c.numpad;
    if (c.key) {
      platform.Press(c.key);
      ASSERT_EQ(PumpMessages(), 0);  // the window notes the key from its event
    }
    EXPECT_EQ(HandleNameEntryInput(0), 0);
    if (c.key) platform.Release(c.key);
    EXPECT_EQ(Entered(), Cp932(after[i]));
    // Each means of deleting also leaves no clicked button behind.
    EXPECT_EQ(g_buttons.ClickedId(), 0);
  }
}

TEST_F(NameEntryTest, AHeldBackspaceRemovesOneLetterPerPressAndRepeat) {
  Open(ENTRY_NEW_GAME);
  Type("アイウエ");
  // One press held over several frames removes one letter, as the Left arrow does.
  platform.Press(plat::kKeyBackspace);
  for (int frame = 0; frame < 3; ++frame) {
    ASSERT_EQ(PumpMessages(), 0);
    EXPECT_EQ(HandleNameEntryInput(0), 0);
  }
  EXPECT_EQ(Entered(), Cp932("アイウ"));
  // The system's repeat of the held key is a further press.
  platform.Press(plat::kKeyBackspace);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(HandleNameEntryInput(0), 0);
  EXPECT_EQ(Entered(), Cp932("アイ"));
  platform.Release(plat::kKeyBackspace);
  // A press that an input reset dropped, and one whose key was let go before the frame, do nothing.
  platform.Press(plat::kKeyBackspace);
  ASSERT_EQ(PumpMessages(), 0);
  // ResetInput drops the pending press before the input handler sees it.
  ResetInput();
  EXPECT_EQ(HandleNameEntryInput(0), 0);
  platform.Release(plat::kKeyBackspace);
  ASSERT_EQ(PumpMessages(), 0);
  EXPECT_EQ(HandleNameEntryInput(0), 0);
  EXPECT_EQ(Entered(), Cp932("アイ"));
}

// An empty name becomes the hero's default, picked by heroChoice 0 or 1. The cleanup closes the
// window and empties tasks and buttons, so the next Open starts fresh.
TEST_F(NameEntryTest, OkOnAnEmptyNameTakesTheHerosDefaultAndAsks) {
  const char* const defaults[] = {"ファイン", "エルリア"};
  for (u8 hero = 0; hero < 2; ++hero) {
    SCOPED_TRACE(hero);
    SetEntered("");
    Open(ENTRY_NEW_GAME, hero);
    Click(14);
    EXPECT_EQ(HandleNameEntryInput(0), 0);
    EXPECT_EQ(Entered(), Cp932(defaults[hero]));
    EXPECT_TRUE(ConfirmationOpen());
    CloseMessageWindow();
    g_tasks.RemoveAll();
    g_buttons.Clear();
  }
}

// The reserved name is refused and kept with no confirmation task. Adding one more kana makes a
// different name, which passes.
TEST_F(NameEntryTest, AReservedNameIsRefusedForANewHero) {
  Open(ENTRY_NEW_GAME);
  Type("ラセツ");
  EXPECT_EQ(PressOkSeeingModal(), 1);
  EXPECT_EQ(Entered(), Cp932("ラセツ"));
  EXPECT_NE(TaskAt(kTaskMessageWindow), &MessageWindowStep);
  Type("ア");
  EXPECT_EQ(PressOkSeeingModal(), -1);
  EXPECT_TRUE(ConfirmationOpen());
}

TEST_F(NameEntryTest, YesHandsTheNameToTheBaseAndNoStays) {
  Open(ENTRY_NEW_GAME, 1);
  Type("ミナ");
  Click(14);
  HandleNameEntryInput(0);
  // The answer is read from g_messageWindow.answer on the next input call after the window closes.
  CloseMessageWindow();
  g_messageWindow.answer = kAnswerNo;
  // No resets the answer to none and stays in the scene. Yes returns 1, hands over to
  // EnterBaseScene with the handover kept, and clears the buttons.
  EXPECT_EQ(HandleNameEntryInput(0), 0);
  EXPECT_EQ(g_messageWindow.answer, kAnswerNone);
  EXPECT_EQ(TaskAt(kTaskSceneInput), &HandleNameEntryInput);

  g_messageWindow.answer = kAnswerYes;
  EXPECT_EQ(HandleNameEntryInput(0), 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterBaseScene);
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_NEW_GAME);
  EXPECT_EQ(g_sceneHandover.heroChoice, 1);
  EXPECT_EQ(Entered(), Cp932("ミナ"));
  EXPECT_EQ(g_buttons.head, nullptr);
}

// Esc returns 1 and installs ReturnToHeroChoice, which then installs the hero choice tasks. Unlike
// EnterHeroChoiceScene, it keeps the typed name.
TEST_F(NameEntryTest, BackReturnsToTheHeroChoiceWithTheTypedName) {
  Open(ENTRY_NEW_GAME, 1);
  Type("ミナ");
  g_inputKeys = kInEsc;
  EXPECT_EQ(HandleNameEntryInput(0), 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &ReturnToHeroChoice);
  EXPECT_EQ(ReturnToHeroChoice(0), 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &DrawHeroChoiceScene);
  EXPECT_EQ(TaskAt(kTaskSceneInput), &HandleHeroChoiceInput);
  EXPECT_EQ(Entered(), Cp932("ミナ"));
}

// Rename mode has no back button (15), leaves both tasks in place on Esc, and goes on accepting
// kana after it.
TEST_F(NameEntryTest, RenameModeHasNoBackAndIgnoresEsc) {
  OpenRenaming();
  EXPECT_EQ(g_buttons.Find(15), nullptr);
  ASSERT_NE(g_buttons.Find(14), nullptr);
  EXPECT_EQ(Entered(), Cp932("ゴンザ"));
  g_inputKeys = kInEsc;
  EXPECT_EQ(HandleNameEntryInput(0), 0);
  EXPECT_EQ(TaskAt(kTaskSceneInput), &HandleNameEntryInput);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &DrawNameEntryScene);
  // Still answerable: a letter typed after Esc arrives.
  Type("ア");
  EXPECT_EQ(Entered(), Cp932("ゴンザア"));
}

// The names of unit 6, recruit 0 and the reserved name are refused with picture 2. The renamed
// unit's own name goes straight to the confirmation.
TEST_F(NameEntryTest, RenameModeRefusesOtherNamesButKeepsItsOwn) {
  OpenRenaming();
  struct Case {
    const char* name;
    int picture;  // of the refusal, or -1 when the confirmation opens
  };
  const Case cases[] = {{"ミスト", 2}, {"ダグ", 2}, {"ラセツ", 2}, {"ゴンザ", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetEntered(c.name);
    EXPECT_EQ(PressOkSeeingModal(), c.picture);
    EXPECT_EQ(ConfirmationOpen(), c.picture < 0);
  }
}

TEST_F(NameEntryTest, RenameModeOkOnAnEmptyNameKeepsTheUnitsName) {
  OpenRenaming();
  // Three BS clicks empty the three-kana name. OK then restores unit 5's name, and Yes hands over
  // as ENTRY_RENAMED for unit 5.
  for (int i = 0; i < 3; ++i) {
    Click(16 + 99);
    HandleNameEntryInput(0);
  }
  EXPECT_EQ(Entered(), "");
  Click(14);
  EXPECT_EQ(HandleNameEntryInput(0), 0);
  EXPECT_EQ(Entered(), Cp932("ゴンザ"));
  EXPECT_TRUE(ConfirmationOpen());
  CloseMessageWindow();
  g_messageWindow.answer = kAnswerYes;
  EXPECT_EQ(HandleNameEntryInput(0), 1);
  EXPECT_EQ(TaskAt(kTaskSceneDraw), &EnterBaseScene);
  EXPECT_EQ(g_sceneHandover.entryCode, ENTRY_RENAMED);
  EXPECT_EQ(g_sceneHandover.namedUnit, 5);
}

TEST_F(NameEntryTest, ANameWithoutTerminatorIsCutInsideItsField) {
  // The whole field is filled with 'A' and has no terminator. Entered sees 13 of them, and the
  // draw call returns 2.
  std::memset(g_sceneHandover.enteredName, 'A', sizeof g_sceneHandover.enteredName);
  std::memset(g_units, 0, sizeof g_units);
  g_sceneHandover.namedUnit = 5;
  Open(ENTRY_RENAMED);
  EXPECT_EQ(Entered(), std::string(13, 'A'));
  EXPECT_EQ(DrawNameEntryScene(0), 2);
}

}  // namespace
