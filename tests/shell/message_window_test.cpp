// The in-game message window: opening, the choice from keys and buttons, task 3 and the modal loop.
#include "engine/message_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ck12.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "engine/window_main.h"
#include "platform/events.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "tests/engine/k12_builder.h"
#include "tests/engine/wav_builder.h"
#include "tests/shell/fake_screen.h"

namespace {

// A frame of one colour index, width by height pixels.
TestFrame Solid(int width, int height, int colour) {
  return TestFrame{width, height, std::vector<int>(static_cast<std::size_t>(width * height), colour), 0};
}

// The picture bytes are built in memory and a malloc'd copy is handed to Load.
void LoadPicture(CK12& image, const std::vector<TestFrame>& frames) {
  const std::vector<u8> bytes = BuildK12(frames);
  ASSERT_EQ(image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
}

// Does nothing. It only fills the scene draw and input task slots, so the window can suspend them.
i32 SceneTask(i32) { return 0; }

// Each call of DrawExtra appends the step counter it was given, which records how many steps drew
// and in what order.
std::vector<i32> g_drawCalls;
i32 DrawExtra(i32 counter) {
  g_drawCalls.push_back(counter);
  return 0;
}

class MessageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The window 200 wide (so at x 220), buttons 40 wide with 10-row strips.
    LoadPicture(g_mboxImage, {Solid(200, 220, 60), Solid(40, 40, 61), Solid(40, 40, 62)});
    // Two message pictures, coloured 70 and 71, so index 1 draws 71 and index 9 lies past the
    // bank.
    LoadPicture(g_mboxTImage, {Solid(100, 20, 70), Solid(100, 20, 71)});
    // The screen is filled with 5 so that the frozen copy can be told apart from the window's
    // colours.
    screen.Fill(5);
    g_curButtons = &g_buttons;
    ResetInput();
    g_drawCalls.clear();
    ShutdownSound();
    InitDirectSound();
    // Slots 1, 16 and 27 hold the sounds that the cases below expect to be played.
    for (int slot : {1, 16, 27}) LoadWavIntoSlot(slot, MallocCopyOf(SimpleWav()), static_cast<u32>(SimpleWav().size()));
    audio.device.log.clear();
  }
  void TearDown() override {
    g_mboxImage.Release();
    g_mboxTImage.Release();
    g_messageButtons.Clear();
    g_curButtons = &g_buttons;
    g_tasks.RemoveAll();
    ShutdownSound();
    plat::ClearEvents();
  }

  plat::FakePlatform platform;
  plat::ScopedFakeAudio audio;
  FakeScreen screen{platform};
};

TEST_F(MessageWindowTest, OpeningPlacesTheWindowAndItsButtons) {
  ASSERT_EQ(OpenMessageWindow(100, 1, kMessageYesNo, 1, 77, 27, nullptr), 0);
  // The window is 200 wide, so centring it on 640 gives (640 - 200) / 2 = 220.
  EXPECT_EQ(g_messageWindow.x, 220);
  EXPECT_EQ(g_messageWindow.userValue, 77u);
  EXPECT_EQ(g_curButtons, &g_messageButtons);
  ASSERT_NE(g_messageButtons.Find(1), nullptr);
  // Yes sits 16 pixels left of the centre, 320: 320 - 40 - 16 = 264. No starts 16 to the right, at
  // 336.
  EXPECT_EQ(g_messageButtons.Find(1)->x, 220 + 100 - 40 - 16);
  EXPECT_EQ(g_messageButtons.Find(1)->y, 280);
  EXPECT_EQ(g_messageButtons.Find(2)->x, 220 + 100 + 16);
  EXPECT_EQ(g_messageButtons.Find(1)->hoverSe, 0);
  EXPECT_EQ(screen.back(), screen.Copy());  // the frozen copy the window is drawn over
  CloseMessageWindow();
  EXPECT_EQ(g_curButtons, &g_buttons);

  ASSERT_EQ(OpenMessageWindow(90, 0, kMessageOk, 1, 0, -1, nullptr), 0);
  // An OK window has one button, centred: 320 - 20 = 300.
  EXPECT_EQ(g_messageButtons.Find(1)->x, 220 + 100 - 20);
  EXPECT_EQ(g_messageButtons.Find(2), nullptr);
  CloseMessageWindow();

  // Type 0 makes no buttons at all.
  ASSERT_EQ(OpenMessageWindow(90, 0, 0, 1, 0, -1, nullptr), 0);
  EXPECT_EQ(g_messageButtons.head, nullptr);
  CloseMessageWindow();
}

// Each of the three openings fails for a different reason: no window picture, a back buffer one
// row short, and no back-buffer bits. None of them switches the current buttons away from
// g_buttons.
TEST_F(MessageWindowTest, OpeningFailsWithoutItsPicturesOrAFullBackBuffer) {
  g_mboxImage.Release();
  EXPECT_EQ(OpenMessageWindow(100, 0, kMessageOk, 1, 0, -1, nullptr), -1);
  LoadPicture(g_mboxImage, {Solid(200, 220, 60), Solid(40, 40, 61), Solid(40, 40, 62)});
  g_backBuffer.height = 479;
  EXPECT_EQ(OpenMessageWindow(100, 0, kMessageOk, 1, 0, -1, nullptr), -1);
  g_backBuffer.bits = nullptr;
  EXPECT_EQ(OpenMessageWindow(100, 0, kMessageOk, 1, 0, -1, nullptr), -1);
  EXPECT_EQ(g_curButtons, &g_buttons);
}

// What one step does with the keys and the buttons' clicks of its frame.
TEST_F(MessageWindowTest, TheChoiceFromKeysAndButtons) {
  struct Case {
    const char* what;
    u8 type;
    u16 keys;
    u16 clickedButton;  // 0 none
    i32 closed;
    u8 answer;
    std::vector<std::string> sounds;
  };
  // Enter or Yes answers Yes and plays 27. Esc, with or without Shift, or a plain right click
  // answers No and plays 16. Shift blocks Enter and the right click, and Enter wins over a click
  // on No. An OK window closes on Enter or its button with no answer and sound 1, while Esc
  // answers No.
  const Case cases[] = {
      {"Yes/No: Enter", kMessageYesNo, kInEnter, 0, 1, kAnswerYes, {"play 27"}},
      {"Yes/No: the Yes button", kMessageYesNo, 0, 1, 1, kAnswerYes, {"play 27"}},
      {"Yes/No: Esc", kMessageYesNo, kInEsc, 0, 1, kAnswerNo, {"play 16"}},
      {"Yes/No: Esc with Shift", kMessageYesNo, kInEsc | kInShift, 0, 1, kAnswerNo, {"play 16"}},
      {"Yes/No: a right click alone", kMessageYesNo, kInRight, 0, 1, kAnswerNo, {"play 16"}},
      {"Yes/No: the No button", kMessageYesNo, 0, 2, 1, kAnswerNo, {"play 16"}},
      {"Yes/No: Shift+Enter does nothing", kMessageYesNo, kInEnter | kInShift, 0, 0, kAnswerNone, {}},
      {"Yes/No: right click with Shift does nothing", kMessageYesNo, kInRight | kInShift, 0, 0, kAnswerNone, {}},
      {"Yes/No: Space does nothing", kMessageYesNo, kInSpace, 0, 0, kAnswerNone, {}},
      {"Yes/No: Enter beats a click on No", kMessageYesNo, kInEnter, 2, 1, kAnswerYes, {"play 27"}},
      {"OK: Enter", kMessageOk, kInEnter, 0, 1, kAnswerNone, {"play 1"}},
      {"OK: the button", kMessageOk, 0, 1, 1, kAnswerNone, {"play 1"}},
      {"OK: Esc", kMessageOk, kInEsc, 0, 1, kAnswerNo, {"play 16"}},
  };
  for (const Case& c : cases) {
    audio.device.log.clear();
    ASSERT_EQ(OpenMessageWindow(100, 1, c.type, 1, 0, 27, nullptr), 0) << c.what;
    EXPECT_EQ(MessageWindowStep(0), 0) << c.what;  // the first step only draws
    // A press and a release inside the button make it the clicked one before the step reads it.
    if (c.clickedButton) {
      const ButtonNode* b = g_messageButtons.Find(c.clickedButton);
      g_messageButtons.Update(b->x + 1, b->y + 1, true);
      g_messageButtons.Update(b->x + 1, b->y + 1, false);
      ASSERT_EQ(g_messageButtons.ClickedId(), c.clickedButton) << c.what;
    }
    // The keys are set only after the first step, because that step ignores input.
    g_inputKeys = c.keys;
    EXPECT_EQ(MessageWindowStep(1), c.closed) << c.what;
    EXPECT_EQ(g_messageWindow.answer, c.answer) << c.what;
    std::vector<std::string> sounds;
    for (const std::string& line : audio.device.log) {
      if (line.rfind("play", 0) == 0) sounds.push_back(line);
    }
    EXPECT_EQ(sounds, c.sounds) << c.what;
    EXPECT_EQ(g_curButtons == &g_buttons, c.closed == 1) << c.what;
    // A window that stayed open is closed here, so the next case opens a fresh one.
    if (!c.closed) CloseMessageWindow();
    g_messageWindow.answer = kAnswerNone;
  }
}

// Enter is held, yet the first step only draws. DrawExtra is called once, with counter 0.
TEST_F(MessageWindowTest, TheFirstStepOnlyDrawsEvenWithAKeyHeld) {
  ASSERT_EQ(OpenMessageWindow(100, 1, kMessageYesNo, 1, 0, -1, DrawExtra), 0);
  g_inputKeys = kInEnter;
  EXPECT_EQ(MessageWindowStep(0), 0);
  EXPECT_EQ(g_drawCalls, (std::vector<i32>{0}));
  // Back buffer, window frame, message picture, buttons.
  EXPECT_EQ(screen[10 * 640 + 10], 5);  // the frozen copy of the screen
  // 420 is the window's right edge (220 + 200), so x 415 lies inside the frame.
  EXPECT_EQ(screen[150 * 640 + 420 - 5], 60);
  // Picture index 1 draws the second message picture, colour 71.
  EXPECT_EQ(screen[105 * 640 + 225], 71);
  // The Yes button starts at (264, 280), so (265, 285) falls on it.
  EXPECT_EQ(screen[285 * 640 + 265], 61);  // the Yes button's normal strip
  CloseMessageWindow();
}

TEST_F(MessageWindowTest, AMessagePictureBeyondTheBankIsNotDrawn) {
  ASSERT_EQ(OpenMessageWindow(100, 9, kMessageOk, 1, 0, -1, nullptr), 0);
  MessageWindowStep(0);
  // Index 9 lies past the two pictures, so the window's own colour, 60, shows there.
  EXPECT_EQ(screen[105 * 640 + 225], 60);
  CloseMessageWindow();
}

TEST_F(MessageWindowTest, NonModalItIsTask3AndFreezesTheScenesTasks) {
  for (i32 id : {kTaskSceneDraw, kTaskSceneInput}) {
    TaskPayload task;
    task.id = id;
    task.callback = TASK_FN(SceneTask);
    task.priority = id == kTaskSceneDraw ? kPrioritySceneDraw : kPrioritySceneInput;
    g_tasks.QueueAdd(task);
  }
  g_tasks.ApplyRequests();
  // The fourth argument, 0, makes the window non-modal. The scene tasks are suspended at once,
  // while the window's own task appears only once the requests are applied.
  ASSERT_EQ(OpenMessageWindow(120, 0, kMessageYesNo, 0, 0, 0, nullptr), 0);
  EXPECT_TRUE(g_tasks.FindById(kTaskSceneDraw)->flags & kTaskSuspended);
  EXPECT_TRUE(g_tasks.FindById(kTaskSceneInput)->flags & kTaskSuspended);
  g_tasks.ApplyRequests();
  TaskPayload* window = g_tasks.FindById(kTaskMessageWindow);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->priority, kPriorityMessageWindow);
  EXPECT_EQ(window->callback.fn, &MessageWindowStep);

  g_inputKeys = 0;
  // The first run passes counter 0, so it only draws even though a key could be read.
  EXPECT_GE(g_tasks.RunAll(), 0);  // counter 0: draws
  g_inputKeys = kInEsc;
  EXPECT_GE(g_tasks.RunAll(), 0);  // closes and is removed
  EXPECT_EQ(g_tasks.FindById(kTaskMessageWindow), nullptr);
  EXPECT_FALSE(g_tasks.FindById(kTaskSceneDraw)->flags & kTaskSuspended);
  EXPECT_FALSE(g_tasks.FindById(kTaskSceneInput)->flags & kTaskSuspended);
  EXPECT_EQ(g_messageWindow.answer, kAnswerNo);
}

TEST_F(MessageWindowTest, TheModalLoopRunsFramesUntilAnsweredAndClearsTheAnswer) {
  ResetFrameTimer();
  int presents = 0;
  platform.onPresent = [&] {
    // Enter is pressed on the third present and is first read by the frame after it.
    if (++presents == 3) platform.Press(plat::kKeyEnter);
  };
  const u32 framesBefore = g_framesRun;
  EXPECT_EQ(ShowMessageWindowModal(100, 1, kMessageYesNo, 0, 27, DrawExtra), kAnswerYes);
  platform.onPresent = nullptr;
  // The key is released so that no later test starts with Enter held.
  platform.Release(plat::kKeyEnter);
  EXPECT_EQ(g_messageWindow.answer, kAnswerNone);
  EXPECT_EQ(g_curButtons, &g_buttons);
  // Three steps draw, with counters 0 to 2, over three frames. A fourth present follows before the
  // loop returns Yes and clears the stored answer.
  EXPECT_EQ(g_drawCalls, (std::vector<i32>{0, 1, 2}));
  EXPECT_EQ(g_framesRun - framesBefore, 3u);
  EXPECT_EQ(presents, 4);
}

TEST_F(MessageWindowTest, TheModalLoopAnswersMinusOneOnQuit) {
  // With a quit already posted, the modal loop returns -1 instead of an answer.
  plat::PostQuit(0);
  EXPECT_EQ(ShowMessageWindowModal(100, 1, kMessageOk, 0, -1, nullptr), -1);
}

}  // namespace
