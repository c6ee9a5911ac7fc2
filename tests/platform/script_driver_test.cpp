/*
 * Tests ScriptDriver, a backend that plays a parsed script against the program: key and mouse
 * input, message-box answers, dialog actions, hooks, waits on time, frames or tasks, screenshots
 * and quit. Each test parses a script, installs the driver as backend and then plays the program's
 * part: it drains events, presents frames and calls the driver, which takes lines as those calls
 * allow. The driver keeps a virtual clock and writes what it sees to an event log file that the
 * tests read back. A line nothing takes, a box without an answer or an exhausted script ends the
 * process with code 3.
 */
#include "platform/script/script_driver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "env_override.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/events.h"
#include "platform/input.h"
#include "platform/keys.h"
#include "platform/run.h"
#include "platform/system.h"
#include "platform/text.h"
#include "temp_folder.h"

namespace {

// Reads a text file as lines without their newlines; a missing file gives an empty list.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The driver on SDL's dummy video driver, with its log in a temporary folder.
class ScriptDriverTest : public ::testing::Test {
 protected:
  // The dummy SDL video and audio drivers let the driver run without a display or sound device;
  // each EnvOverride restores its variable when the fixture ends.
  ScriptDriverTest() : video_("SDL_VIDEODRIVER", "dummy"), audio_("SDL_AUDIODRIVER", "dummy") {}
  ~ScriptDriverTest() override {
    // The driver is removed as backend before it is destroyed, and the event queue and key table,
    // which outlive it, are reset so the next test starts clean.
    plat::SetBackend(nullptr);
    driver_.reset();
    plat::ClearEvents();
    plat::ReleaseAllKeys();
    plat::FlushAsyncKeys();
  }

  plat::ScriptDriver& Start(const std::string& script, bool window = true) {
    std::vector<plat::ScriptLine> lines;
    plat::ScriptError error;
    // A parse failure is reported with the parser's message, but the test goes on with whatever
    // lines were parsed.
    EXPECT_TRUE(plat::ParseScript(script, &lines, &error)) << error.text;
    driver_ = std::make_unique<plat::ScriptDriver>(std::move(lines), std::make_unique<plat::EventLog>(LogPath()));
    plat::SetBackend(driver_.get());
    // The queue and keys are cleared after the driver is installed, so a test sees only what its
    // own script produces.
    plat::ClearEvents();
    plat::ReleaseAllKeys();
    plat::FlushAsyncKeys();
    if (window) {
      plat::WindowSpec layout;
      layout.titleCp932 = "Kestrel";
      // Creating the window queues the Activate that the first Drain sees.
      EXPECT_TRUE(driver_->CreateGameWindow(layout));
    }
    return *driver_;
  }

  // Pumps and takes every queued event.
  std::vector<plat::Event> Drain() {
    std::vector<plat::Event> events;
    plat::Event event;
    while (plat::PeekEvent(&event, true)) events.push_back(event);
    return events;
  }

  // Fills a 640x480 frame with one palette index and marks the top-left pixel with index 1,
  // coloured red, so a screenshot shows which row is on top. Presenting the frame lets the script
  // move on by one frame.
  void Frame(std::uint8_t colour = 16) {
    std::vector<std::uint8_t> pixels(640 * 480, colour);
    pixels[0] = 1;  // top-left corner
    plat::Rgb palette[256] = {};
    palette[1] = {255, 0, 0};
    driver_->PresentFrame8(pixels.data(), 640, 480, 640, palette, 1.0f);
  }

  // A frame of one pixel: for runs of many frames where the picture does not matter.
  void TinyFrame() {
    // Counts as a frame just as Frame does, at the least drawing cost.
    const std::uint8_t pixel = 16;
    plat::Rgb palette[256] = {};
    driver_->PresentFrame8(&pixel, 1, 1, 1, palette, 1.0f);
  }

  std::string LogPath() const { return dir_.Path("events.log"); }
  // The log without the window-size lines, which WindowSizeChangesAreLogged checks.
  std::vector<std::string> Log() const {
    std::vector<std::string> lines;
    for (const std::string& line : ReadLines(LogPath())) {
      // rfind at position 0 is a prefix test, so only lines that begin with "window " are dropped.
      if (line.rfind("window ", 0) != 0) lines.push_back(line);
    }
    return lines;
  }

  TempFolder dir_;
  EnvOverride video_, audio_;
  std::unique_ptr<plat::ScriptDriver> driver_;
};

// Compares type and key only; the key defaults to 0 for events that carry none.
bool Is(const plat::Event& event, plat::EventType type, int key = 0) { return event.type == type && event.key == key; }

TEST_F(ScriptDriverTest, WindowIsActiveAndTheClockIsVirtual) {
  plat::ScriptDriver& driver = Start("");
  EXPECT_TRUE(driver.HasGameWindow());
  const auto events = Drain();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events[0].type, plat::EventType::Activate);
  EXPECT_EQ(events[0].code, 1);
  EXPECT_TRUE(driver.ScriptMode());
  // The virtual clock starts at kScriptClockStart and moves only when SleepMs is called, by
  // exactly the time asked.
  EXPECT_EQ(driver.NowMs(), plat::kScriptClockStart);
  driver.SleepMs(40);
  EXPECT_EQ(driver.NowMs(), plat::kScriptClockStart + 40);
  // The calendar that seeds the game's generator is virtual as well: every run draws alike.
  const std::uint32_t day = driver.CalendarSeconds();
  // Two thousand virtual milliseconds move the calendar by two seconds.
  driver.SleepMs(2000);
  EXPECT_EQ(driver.CalendarSeconds(), day + 2);
  Frame();
  // Minimising under the driver queues one Activate with code 1, so the window still counts as
  // active.
  driver.MinimiseGameWindow();
  const auto after = Drain();
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].type, plat::EventType::Activate);
  EXPECT_EQ(after[0].code, 1);
}

TEST_F(ScriptDriverTest, KeyEventsInOrder) {
  Start("press a\nkey down alt\npress x\nkey up alt\nkey down f10\n", false);  // a press holds the script for its frame
  // Only the press has run: it holds the script until a frame is presented, so the key is down and
  // its went-down bit is still unread.
  auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(Is(events[0], plat::EventType::KeyDown, 'A'));
  EXPECT_EQ(plat::QueryAsyncKey('A'), 0x8001);
  // The frame lets A up and runs on to the next press; with Alt held, both the Alt down and the X
  // down come as SysKeyDown.
  Frame();
  events = Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_TRUE(Is(events[0], plat::EventType::KeyUp, 'A'));
  EXPECT_TRUE(Is(events[1], plat::EventType::SysKeyDown, plat::kKeyAlt));
  EXPECT_TRUE(Is(events[2], plat::EventType::SysKeyDown, 'X'));
  // A reads 0: the query above cleared its went-down bit, and the key is now up.
  EXPECT_EQ(plat::QueryAsyncKey('A'), 0);
  Frame();
  events = Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_TRUE(Is(events[0], plat::EventType::KeyUp, 'X'));
  EXPECT_TRUE(Is(events[1], plat::EventType::KeyUp, plat::kKeyAlt));
  // F10 comes as a SysKeyDown even with Alt up.
  EXPECT_TRUE(Is(events[2], plat::EventType::SysKeyDown, plat::kKeyF10));
  // Alt is up, but its went-down bit was never queried, so 1 remains.
  EXPECT_EQ(plat::QueryAsyncKey(plat::kKeyAlt), 1);
}

TEST_F(ScriptDriverTest, WaitMsFollowsTheVirtualClock) {
  plat::ScriptDriver& driver = Start("wait ms 100\nquit\n", false);
  EXPECT_TRUE(Drain().empty());
  // After 99 of the 100 virtual milliseconds the wait still holds; one more reaches it, and quit
  // queues Close.
  driver.SleepMs(99);
  EXPECT_TRUE(Drain().empty());
  driver.SleepMs(1);
  const auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, plat::EventType::Close);
}

TEST_F(ScriptDriverTest, MouseLinesInGamePixelsAtZoomTwo) {
  // wait frames 1 holds the mouse lines back until the first frame, which comes after the client
  // is resized to twice 640x480.
  plat::ScriptDriver& driver = Start("wait frames 1\nmouse 10 20\nclick 100 50\nrclick 1 2\n");
  ASSERT_TRUE(driver.ResizeGameClient(1280, 960));
  Drain();
  Frame();
  auto events = Drain();
  // Script coordinates are game pixels doubled to client pixels: mouse 10 20 gives 20,40, and
  // click 100 50 gives a move to 200,100 with the button going down there. The click then holds
  // the script for the frame.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, plat::EventType::MouseMove);
  EXPECT_EQ(events[0].x, 20);
  EXPECT_EQ(events[0].y, 40);
  EXPECT_EQ(events[1].type, plat::EventType::MouseMove);
  EXPECT_EQ(events[2].type, plat::EventType::LButtonDown);
  EXPECT_EQ(events[2].x, 200);
  EXPECT_EQ(events[2].y, 100);
  int x = 0, y = 0;
  driver.GetCursorClientPos(&x, &y);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 100);
  // The left button reads held and newly pressed, as a key would.
  EXPECT_EQ(plat::QueryAsyncKey(plat::kKeyLButton), 0x8001);
  Frame();
  events = Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].type, plat::EventType::LButtonUp);
  EXPECT_EQ(events[1].type, plat::EventType::MouseMove);
  // The move for the right click carries no buttons, since the left button was let up first.
  EXPECT_EQ(events[1].buttons, 0);
  EXPECT_EQ(events[2].type, plat::EventType::RButtonDown);
  EXPECT_EQ(events[2].x, 2);
  EXPECT_EQ(events[2].y, 4);
}

TEST_F(ScriptDriverTest, MessageBoxesTakeTheQueuedAnswers) {
  // The answers are used one per box, in order.
  plat::ScriptDriver& driver = Start("answer yes\nanswer ok\nanswer cancel\n", false);
  EXPECT_EQ(driver.ShowMessageBox(0x41, "a\"b\nc", "Cap"), plat::BoxAnswer::Yes);
  // The box is given ok, yet it returns and logs Closed.
  EXPECT_EQ(driver.ShowMessageBox(0x01, "t", "c"), plat::BoxAnswer::Closed);
  EXPECT_EQ(driver.ShowMessageBox(0x83, "ツール", ""), plat::BoxAnswer::Cancel);
  // Quotes and newlines in the text are escaped in the log line, which also records the answer.
  EXPECT_EQ(Log(), (std::vector<std::string>{
                       "msgbox type=0x41 caption=\"Cap\" text=\"a\\\"b\\nc\" answer=yes",
                       "msgbox type=0x01 caption=\"c\" text=\"t\" answer=closed",
                       "msgbox type=0x83 caption=\"\" text=\"ツール\" answer=cancel",
                   }));
}

TEST_F(ScriptDriverTest, DialogActionsAreTakenByTemplateOneLineAtATime) {
  plat::ScriptDriver& driver = Start("dialog 104 press 1001\ndialog 104 text 1002 hello world\n"
                                     "dialog 105 close\nanswer no\n", false);
  std::vector<plat::DialogAction> actions;
  // The next line is for template 104, so asking for 105 takes nothing; lines are taken strictly
  // in script order.
  EXPECT_FALSE(driver.TakeDialogActions(105, &actions));
  EXPECT_TRUE(driver.TakeDialogActions(104, &actions));
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].kind, plat::DialogActionKind::Press);
  EXPECT_EQ(actions[0].control, 1001);
  // A second call appends the next 104 line to the same vector.
  EXPECT_TRUE(driver.TakeDialogActions(104, &actions));
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_EQ(actions[1].kind, plat::DialogActionKind::Text);
  EXPECT_EQ(actions[1].text, "hello world");
  // The line now in front is for 105, so 104 gets nothing more.
  EXPECT_FALSE(driver.TakeDialogActions(104, &actions));
  actions.clear();
  EXPECT_TRUE(driver.TakeDialogActions(105, &actions));
  EXPECT_EQ(actions.at(0).kind, plat::DialogActionKind::Close);
  Drain();  // the answer line runs now, and nothing takes it
  // The unused answer is logged ahead of the exit line.
  driver.NoteExit(0);
  EXPECT_EQ(Log(), (std::vector<std::string>{"unused answer no", "exit 0"}));
}

TEST_F(ScriptDriverTest, APressOrClickThatOpensABoxLetsTheNextLineAnswerIt) {
  // The program acts on the key or button going down and asks at once, before the frame that would
  // let it up: the box takes the next line, and the key or button is up again by then.
  struct Case {
    const char* input;
    plat::EventType down, up;
    int held;
  };
  for (const Case& c : {Case{"press enter", plat::EventType::KeyDown, plat::EventType::KeyUp, plat::kKeyEnter},
                        Case{"click 10 10", plat::EventType::LButtonDown, plat::EventType::LButtonUp, plat::kKeyLButton}}) {
    SCOPED_TRACE(c.input);
    plat::ScriptDriver& driver = Start(std::string(c.input) + "\nanswer no\nquit\n", false);
    auto events = Drain();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().type, c.down);
    EXPECT_EQ(driver.ShowMessageBox(0x43, "import?", "c"), plat::BoxAnswer::No);
    EXPECT_EQ(plat::QueryAsyncKey(c.held) & 0x8000, 0);
    events = Drain();
    // The up event and the quit's Close are queued once the box has its answer.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, c.up);
    EXPECT_EQ(events[1].type, plat::EventType::Close);
  }
}

TEST_F(ScriptDriverTest, AHookIsTakenOnceByItsNameAndAnUntakenOneIsLogged) {
  plat::ScriptDriver& driver = Start("hook clear-floor\nhook other\n", false);
  Drain();
  // Hook names must match whole: a prefix of a hook's name does not take it.
  EXPECT_FALSE(driver.TakeTestHook("clear"));
  EXPECT_TRUE(driver.TakeTestHook("clear-floor"));
  EXPECT_FALSE(driver.TakeTestHook("clear-floor")) << "a hook is taken once";
  driver.NoteExit(0);
  // A taken hook is logged by its name, and an untaken one as unused when the run exits.
  EXPECT_EQ(Log(), (std::vector<std::string>{"hook clear-floor", "unused hook other", "exit 0"}));
}

// A dialog of two check boxes, an edit and OK/Cancel, ended by OK (1) or Cancel (-1).
plat::DialogTemplate ScriptedDialog() {
  // Template 104 is the id the dialog lines in these tests address.
  plat::DialogTemplate t;
  t.id = 104;
  t.title = "Trade";
  t.controls = {{plat::kIdOk, plat::ControlKind::DefaultButton, "OK"},
                {plat::kIdCancel, plat::ControlKind::Button, "Cancel"},
                {1002, plat::ControlKind::CheckBox, "a"},
                {1003, plat::ControlKind::CheckBox, "b"},
                {1000, plat::ControlKind::Edit, ""}};
  return t;
}

void EndOnOkOrCancel(plat::DialogHandle dialog, const plat::DialogEvent& event) {
  // A Message event ends the dialog with the value posted with it.
  if (event.type == plat::DialogEventType::Command && event.control == plat::kIdOk) plat::EndDialog(dialog, 1);
  if (event.type == plat::DialogEventType::Command && event.control == plat::kIdCancel) plat::EndDialog(dialog, -1);
  if (event.type == plat::DialogEventType::Message) plat::EndDialog(dialog, static_cast<int>(event.param));
}

TEST_F(ScriptDriverTest, APressThatOpensADialogLetsTheNextLineActOnIt) {
  Start("press i\ndialog 104 press 1\nquit\n", false);
  Drain();
  // The dialog line after the press acts on the dialog the press opened; pressing control 1 ends
  // it with 1, and the key up comes only afterwards.
  EXPECT_EQ(plat::RunDialog(ScriptedDialog(), &EndOnOkOrCancel), 1);
  const auto events = Drain();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(Is(events[0], plat::EventType::KeyUp, 'I'));
  EXPECT_EQ(events[1].type, plat::EventType::Close);
}

TEST_F(ScriptDriverTest, DialogsAreAnsweredByTheirLinesAndLogged) {
  Start("dialog 104 check 1003 on\ndialog 104 text 1000 ab\"c\ndialog 104 press 2\nwait frames 1\n");
  Drain();
  EXPECT_EQ(plat::RunDialog(ScriptedDialog(), &EndOnOkOrCancel), -1);
  // The log line gives the title, each check box and the edit in template order, with the edit's
  // quote escaped, then the result.
  EXPECT_EQ(Log(), (std::vector<std::string>{"dialog 104 title=\"Trade\" 1002=off 1003=on 1000=\"ab\\\"c\" result=-1"}));
  // Without lines for it, a dialog ends the run as an unanswered message box does.
  EXPECT_EXIT(plat::RunDialog(ScriptedDialog(), &EndOnOkOrCancel), ::testing::ExitedWithCode(3), "");
}

TEST_F(ScriptDriverTest, LinesAfterADialogLineWaitUntilTheDialogActs) {
  // Ctrl is held on OK and released only after the message box that OK asks for is answered.
  Start("key down ctrl\ndialog 104 check 1002 on\ndialog 104 press 1\nanswer ok\nkey up ctrl\n"
        "key down a\n");
  Drain();
  bool ctrlOnCheck = false, ctrlOnOk = false, ctrlAfterBox = false;
  plat::BoxAnswer box = plat::BoxAnswer::Closed;
  const auto ctrl = [] { return (plat::QueryAsyncKey(plat::kKeyCtrl) & 0x8000) != 0; };
  EXPECT_EQ(plat::RunDialog(ScriptedDialog(),
                            [&](plat::DialogHandle dialog, const plat::DialogEvent& event) {
                              if (event.type != plat::DialogEventType::Command) return;
                              if (event.control == 1002) ctrlOnCheck = ctrl();
                              if (event.control != plat::kIdOk) return;
                              ctrlOnOk = ctrl();
                              box = plat::ShowMessageBox(0x42, "full screen?", "c");
                              ctrlAfterBox = ctrl();
                              plat::EndDialog(dialog, 1);
                            }),
            1);
  // Ctrl stays held through the check, the OK press and the box that OK asks for, because key up
  // ctrl waits behind the answer line.
  EXPECT_TRUE(ctrlOnCheck);
  EXPECT_TRUE(ctrlOnOk);
  EXPECT_EQ(box, plat::BoxAnswer::Ok);
  EXPECT_TRUE(ctrlAfterBox);
  // Once the dialog is done the script goes on: Ctrl is let up and A goes down.
  const auto events = Drain();
  EXPECT_FALSE(ctrl());
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(Is(events[0], plat::EventType::KeyUp, plat::kKeyCtrl));
  EXPECT_TRUE(Is(events[1], plat::EventType::KeyDown, 'A'));
}

TEST_F(ScriptDriverTest, ADialogLineHoldsTheScriptThroughFramesUntilItsDialogComes) {
  Start("dialog 104 press 2\nquit\n");
  Drain();
  // Five frames pass without the dialog line being taken, and the quit behind it stays queued.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(Drain().empty());
  EXPECT_EQ(plat::RunDialog(ScriptedDialog(), &EndOnOkOrCancel), -1);
  const auto events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, plat::EventType::Close);
}

TEST_F(ScriptDriverTest, ALineNothingTakesEndsTheRun) {
  Start("answer yes\nquit\n");
  Drain();
  // The first kFramesAfterScriptEnd - 1 frames pass with the answer line still waiting, and the
  // next frame ends the run.
  for (std::uint64_t i = 1; i < plat::kFramesAfterScriptEnd; ++i) TinyFrame();
  EXPECT_TRUE(Drain().empty());
  EXPECT_EXIT(Frame(), ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(Log(), std::vector<std::string>{"not taken: answer yes"});
}

TEST_F(ScriptDriverTest, ADialogWaitsForTheBoxAnotherThreadAsksFor) {
  // Pressing 1002 starts a worker that asks a question a little later; the dialog waits for it,
  // since the script's next line answers a box.
  plat::ScriptDriver& driver = Start("dialog 104 press 1002\nanswer no\ndialog 104 press 1\n");
  Drain();
  std::thread worker;
  std::atomic<int> answer{-1};
  EXPECT_EQ(plat::RunDialog(ScriptedDialog(),
                            [&](plat::DialogHandle dialog, const plat::DialogEvent& event) {
                              if (event.type == plat::DialogEventType::Command && event.control == 1002) {
                                worker = std::thread([&] {
                                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                  answer = static_cast<int>(plat::ShowMessageBox(0x41, "go on?", "c"));
                                });
                              }
                              EndOnOkOrCancel(dialog, event);
                            }),
            1);
  // The worker is joined after RunDialog, whose handler captured it by reference.
  worker.join();
  EXPECT_EQ(answer.load(), static_cast<int>(plat::BoxAnswer::No));
  // The wait for the worker's box left the virtual clock short of kDialogWaitsForBoxMs.
  EXPECT_LT(driver.NowMs() - plat::kScriptClockStart, plat::kDialogWaitsForBoxMs);
}

TEST_F(ScriptDriverTest, ADialogWaitsWhileTheScriptWaitsForTime) {
  // The first dialog waits through the 500 ms for another thread's message; the second one is answered
  // by the line after the wait.
  plat::ScriptDriver& driver = Start("wait ms 500\ndialog 104 press 1\n");
  Drain();
  // Set on the Init event; the worker polls it, then posts message 0x400 with 9, which
  // EndOnOkOrCancel turns into the result 9.
  std::atomic<plat::DialogHandle> open{0};
  std::thread worker([&] {
    while (open.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    plat::PostDialogMessage(open.load(), 0x400, 9);
  });
  const std::uint32_t start = driver.NowMs();
  EXPECT_EQ(plat::RunDialog(ScriptedDialog(),
                            [&](plat::DialogHandle dialog, const plat::DialogEvent& event) {
                              if (event.type == plat::DialogEventType::Init) open.store(dialog);
                              EndOnOkOrCancel(dialog, event);
                            }),
            9);
  worker.join();
  // The second dialog is answered by press 1 only after the 500 virtual milliseconds have passed.
  EXPECT_EQ(plat::RunDialog(ScriptedDialog(), &EndOnOkOrCancel), 1);
  EXPECT_GE(driver.NowMs() - start, 500u);
}

TEST_F(ScriptDriverTest, AQuitLineEndsTheDialog) {
  Start("quit\n");
  int closes = 0;
  EXPECT_EQ(plat::RunDialog(ScriptedDialog(),
                            [&](plat::DialogHandle, const plat::DialogEvent& event) {
                              // Counts Close events: the quit line delivers exactly one, and
                              // RunDialog returns -1.
                              closes += event.type == plat::DialogEventType::Close;
                            }),
            -1);
  EXPECT_EQ(closes, 1);
  const auto events = Drain();
  ASSERT_FALSE(events.empty());
  // The quit also reaches the program as a Close event.
  EXPECT_EQ(events.back().type, plat::EventType::Close);
}

TEST_F(ScriptDriverTest, OpeningAFileIsOnlyLogged) {
  Start("", false);
  // Under the driver, opening a file only writes an open line to the log and reports success.
  EXPECT_TRUE(plat::OpenWithAssociatedProgram("/tmp/page.htm"));
  EXPECT_EQ(Log(), std::vector<std::string>{"open /tmp/page.htm"});
}

TEST_F(ScriptDriverTest, TasksAreLoggedWhenTheyChangeAndWaitedFor) {
  plat::ScriptDriver& driver = Start("wait task HandleTitleInput\nquit\n", false);
  EXPECT_TRUE(Drain().empty());
  // Noting the same task again writes no second line.
  driver.NoteTask(4, "DrawTitleScene");
  driver.NoteTask(4, "DrawTitleScene");
  driver.NoteTask(3, "MessageWindowStep");
  driver.NoteTask(5, "HandleTitleInput");
  const auto events = Drain();
  // Noting HandleTitleInput satisfies the wait, and quit then queues Close.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, plat::EventType::Close);
  driver.NoteTask(5, "none");
  // Only the lines listed reach the log; the task noted in slot 3 adds none.
  EXPECT_EQ(Log(), (std::vector<std::string>{"task 4 DrawTitleScene", "task 5 HandleTitleInput", "task 5 none"}));
}

TEST_F(ScriptDriverTest, ScreenshotWritesTheLastFrame) {
  const std::string shot = dir_.Path("shot.bmp");
  const std::string early = dir_.Path("early.bmp");
  // The first screenshot comes before any frame was presented and fails; the second, taken after
  // one frame, writes that frame.
  Start("screenshot " + early + "\nwait frames 1\nscreenshot " + shot + "\n");
  Drain();
  Frame();
  const std::string file = dir_.Read("shot.bmp");
  // A 14-byte file header, a 40-byte info header and a 256-entry palette of 4 bytes each put the
  // pixels at offset 1078; 640x480 one-byte pixels make 307200 bytes, so the file is 308278 bytes.
  ASSERT_EQ(file.size(), 308278u);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(file[1078 + 479 * 640]), 1);  // the top row comes last
  // The bottom row is stored first, starting at 1078 with the fill index 16.
  EXPECT_EQ(static_cast<unsigned char>(file[1078]), 16);
  EXPECT_EQ(Log(), std::vector<std::string>{"screenshot " + early + " failed"});
}

TEST_F(ScriptDriverTest, MessageBoxWithoutAnAnswerEndsTheRun) {
  plat::ScriptDriver& driver = Start("dialog 103 press 1\n", false);
  // The next line is for a dialog, not an answer, so the box is logged, then no answer, and the
  // process exits with 3.
  EXPECT_EXIT(driver.ShowMessageBox(0x80, "text", "caption"), ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(Log(), (std::vector<std::string>{"msgbox type=0x80 caption=\"caption\" text=\"text\"", "no answer"}));
}

TEST_F(ScriptDriverTest, TaskThatNeverComesEndsTheRun) {
  // The trailing 3 is the number of frames the wait allows; the third frame without the task ends
  // the run.
  Start("wait task HandleBaseInput 3\n");
  Drain();
  Frame();
  Frame();
  EXPECT_EXIT(Frame(), ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(Log(), std::vector<std::string>{"wait task HandleBaseInput failed"});
}

TEST_F(ScriptDriverTest, ExhaustedScriptEndsTheRunAfterItsAllowance) {
  Start("wait frames 2\n");
  Drain();
  // The two waited frames and the allowance after the script's end pass with nothing logged; the
  // run ends on frame 2 + kFramesAfterScriptEnd.
  for (std::uint64_t i = 1; i < 2 + plat::kFramesAfterScriptEnd; ++i) TinyFrame();
  EXPECT_TRUE(Log().empty());
  EXPECT_EXIT(Frame(), ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(Log(), std::vector<std::string>{"script exhausted"});
}

// A whole run through RunProgram: the command line, the driver, the exit line.
std::string g_commandLine;

// Plays the program for RunProgram: it keeps the command line, opens a window and runs up to 100
// frames 40 virtual ms apart. It returns 5 at the first Close event and 0 if none comes.
int TinyProgram(const std::string& commandLine) {
  g_commandLine = commandLine;
  plat::WindowSpec layout;
  if (!plat::CreateGameWindow(layout)) return 1;
  std::vector<std::uint8_t> pixels(640 * 480, 0);
  plat::Rgb palette[256] = {};
  for (int frame = 0; frame < 100; ++frame) {
    plat::Event event;
    while (plat::PeekEvent(&event, true)) {
      if (event.type == plat::EventType::Close) return 5;
    }
    plat::PresentFrame8(pixels.data(), 640, 480, 640, palette, 1.0f);
    plat::SleepMs(40);
  }
  return 0;
}

TEST_F(ScriptDriverTest, RunProgramRunsTheScriptAndLogsTheExit) {
  // Three frames and 40 ms pass, quit queues Close so TinyProgram returns 5, and the answer line
  // after quit is never used.
  dir_.Write("run.script", "wait frames 3\nwait ms 40\nquit\nanswer ok\n");
  EnvOverride script("KESTREL_SCRIPT", dir_.Path("run.script").c_str());
  EnvOverride log("KESTREL_LOG", LogPath().c_str());
  char program[] = "kestrel2x", first[] = "/sv", second[] = "名前";
  char* argv[] = {program, first, second, nullptr};
  EXPECT_EQ(plat::RunProgram(3, argv, &TinyProgram), 5);
  // The arguments after the program name are joined with spaces and converted from UTF-8 before
  // the program sees them.
  EXPECT_EQ(g_commandLine, "/sv " + plat::Utf8ToCp932("名前"));
  EXPECT_EQ(Log(), (std::vector<std::string>{"unused answer ok", "exit 5"}));
  // Once the program returns, the driver is no longer in force, so script mode is off again.
  EXPECT_FALSE(plat::ScriptMode());
}

TEST_F(ScriptDriverTest, RunProgramRefusesAMalformedScript) {
  dir_.Write("bad.script", "wait frames 3\nbogus line\n");
  EnvOverride script("KESTREL_SCRIPT", dir_.Path("bad.script").c_str());
  EnvOverride log("KESTREL_LOG", LogPath().c_str());
  char program[] = "kestrel2x";
  char* argv[] = {program, nullptr};
  EXPECT_EQ(plat::RunProgram(1, argv, &TinyProgram), 3);
  // The error names the failing script line, counted from 1.
  EXPECT_EQ(Log(), std::vector<std::string>{"script error 2: bogus line"});
}

TEST_F(ScriptDriverTest, WindowSizeChangesAreLogged) {
  plat::ScriptDriver& driver = Start("wait frames 100\n");
  // Resizing to the current size returns false and logs nothing; creating the window already
  // logged the first 640x480 line.
  EXPECT_FALSE(driver.ResizeGameClient(640, 480));  // no change, no line
  EXPECT_TRUE(driver.ResizeGameClient(1920, 1440));
  driver.SetGameFullscreen(true);
  // Leaving fullscreen logs the size the window returns to.
  driver.SetGameFullscreen(false);
  EXPECT_EQ(ReadLines(LogPath()),
            (std::vector<std::string>{"window 640x480", "window 1920x1440", "window fullscreen", "window 1920x1440"}));
}

}  // namespace
