// The dialog toolkit on the fake platform: controls by id, list boxes, the events a procedure gets,
// posted messages, the hand-off from other threads, message boxes as dialogs, the log line.
#include "platform/dialog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/dialog_state.h"
#include "platform/events.h"
#include "platform/fake/fake_platform.h"
#include "platform/message_box_dialog.h"
#include "platform/text.h"

namespace {

using plat::ControlKind;
using plat::DialogAction;
using plat::DialogActionKind;
using plat::DialogEvent;
using plat::DialogEventType;
using plat::DialogHandle;

// Control ids of the sample dialog; the fake's log line names controls by these numbers, as in
// 10="あいう".
constexpr int kEdit = 10;
constexpr int kCheck = 11;
constexpr int kButton = 12;
constexpr int kList = 13;
constexpr int kSorted = 14;
constexpr int kLabel = 15;

plat::DialogTemplate Sample() {
  plat::DialogTemplate t;
  t.id = 900;
  t.title = plat::Utf8ToCp932("見本");
  t.width = 200;
  t.height = 100;
  // The trailing true on the push button starts it disabled and the one on the second list box
  // makes it sorted; the log line shows only the edit, the check box and the static with an id,
  // never the buttons, the lists or the -1 static.
  t.controls = {
      {plat::kIdOk, ControlKind::DefaultButton, "OK", 0, 0, 10, 10},
      {kEdit, ControlKind::Edit, "", 0, 0, 10, 10},
      {kCheck, ControlKind::CheckBox, "box", 0, 0, 10, 10},
      {kButton, ControlKind::Button, "push", 0, 0, 10, 10, true},
      {kList, ControlKind::ListBox, "", 0, 0, 10, 10},
      {kSorted, ControlKind::ListBox, "", 0, 0, 10, 10, false, true},
      {kLabel, ControlKind::Static, "label", 0, 0, 10, 10},
      {-1, ControlKind::Static, "never addressed", 0, 0, 10, 10},
  };
  return t;
}

// One scripted user step for the fake; templateId 900 ties it to Sample, on is the check state a
// Check step asks for and text is what a Text step types.
DialogAction Act(DialogActionKind kind, int control, bool on = false, const std::string& text = "") {
  DialogAction action;
  action.templateId = 900;
  action.kind = kind;
  action.control = control;
  action.on = on;
  action.text = text;
  return action;
}

// A procedure that records its events and ends on OK or the close box with the given results.
struct Recorder {
  std::vector<DialogEvent> events;
  std::function<void(DialogHandle)> onInit;
  // The lambda captures this, so the Recorder must outlive the run; OK ends the dialog with 7 and
  // the close box with 8, which is how the tests tell which one ended it.
  plat::DialogProc Proc() {
    return [this](DialogHandle dialog, const DialogEvent& event) {
      events.push_back(event);
      if (event.type == DialogEventType::Init && onInit) onInit(dialog);
      if (event.type == DialogEventType::Command && event.control == plat::kIdOk) plat::EndDialog(dialog, 7);
      if (event.type == DialogEventType::Close) plat::EndDialog(dialog, 8);
    };
  }
  std::vector<std::pair<DialogEventType, int>> Kinds() const {
    std::vector<std::pair<DialogEventType, int>> kinds;
    for (const DialogEvent& e : events) kinds.emplace_back(e.type, e.control);
    return kinds;
  }
};

TEST(DialogTest, ControlsAreWorkedOnById) {
  plat::FakePlatform fake;
  Recorder recorder;
  recorder.onInit = [](DialogHandle dialog) {
    // Texts are code page 932 outside; a cut never splits a two-byte character.
    plat::SetDialogItemText(dialog, kEdit, plat::Utf8ToCp932("あいう"));
    EXPECT_EQ(plat::GetDialogItemText(dialog, kEdit, 6), plat::Utf8ToCp932("あいう"));
    // Six bytes hold all three two-byte characters; five would split the third, so only two come
    // back, and a limit of 0 gives nothing.
    EXPECT_EQ(plat::GetDialogItemText(dialog, kEdit, 5), plat::Utf8ToCp932("あい"));
    EXPECT_EQ(plat::GetDialogItemText(dialog, kEdit, 0), "");
    plat::CheckDialogItem(dialog, kCheck, true);
    EXPECT_TRUE(plat::IsDialogItemChecked(dialog, kCheck));
    EXPECT_FALSE(plat::IsDialogItemEnabled(dialog, kButton));
    plat::EnableDialogItem(dialog, kButton, true);
    EXPECT_TRUE(plat::IsDialogItemEnabled(dialog, kButton));
    // A control that does not exist answers nothing and takes nothing.
    plat::SetDialogItemText(dialog, 999, "x");
    EXPECT_EQ(plat::GetDialogItemText(dialog, 999, 10), "");
    EXPECT_FALSE(plat::IsDialogItemChecked(dialog, 999));
    // The new title is what the log line shows, converted back to UTF-8.
    plat::SetDialogTitle(dialog, plat::Utf8ToCp932("新しい題"));
  };
  fake.dialogActions = {Act(DialogActionKind::Press, plat::kIdOk)};
  EXPECT_EQ(plat::RunDialog(Sample(), recorder.Proc()), 7);
  ASSERT_EQ(fake.log.size(), 1u);
  // The line lists the title, the loggable controls, then the result the procedure passed to
  // EndDialog.
  EXPECT_EQ(fake.log[0], "dialog 900 title=\"新しい題\" 10=\"あいう\" 11=on 15=\"label\" result=7");
}

TEST(DialogTest, TypedTextKeepsTheEditsLimitButSetTextDoesNot) {
  plat::FakePlatform fake;
  Recorder recorder;
  std::string typed, set;
  recorder.onInit = [&](DialogHandle dialog) { plat::LimitDialogItemText(dialog, kEdit, 5); };
  fake.dialogActions = {Act(DialogActionKind::Text, kEdit, false, "漢字かな")};
  // The idle hook runs after the scripted typing, so its first call reads what the edit kept, then
  // overwrites it past the limit; later calls return false.
  fake.onDialogIdle = [&](DialogHandle dialog, int) {
    if (!typed.empty()) return false;
    typed = plat::GetDialogItemText(dialog, kEdit, 100);
    plat::SetDialogItemText(dialog, kEdit, "0123456789");
    set = plat::GetDialogItemText(dialog, kEdit, 100);
    return true;
  };
  plat::RunDialog(Sample(), recorder.Proc());
  EXPECT_EQ(typed, plat::Utf8ToCp932("漢字"));  // 4 bytes: the third character would make 6
  EXPECT_EQ(set, "0123456789");
  // The typing is told to the procedure as a change of the edit.
  ASSERT_GE(recorder.events.size(), 2u);
  // Event 0 is Init; the typing arrives next as a Changed notification from the edit.
  EXPECT_EQ(recorder.events[1].control, kEdit);
  EXPECT_EQ(recorder.events[1].notify, plat::Notify::Changed);
}

// The radio buttons of a dialog are one group, also across other controls; a click on the checked
// one keeps it; every click is told. A read-only text box shows in the log line.
TEST(DialogTest, RadioButtonsExcludeEachOther) {
  plat::FakePlatform fake;
  Recorder recorder;
  plat::DialogTemplate t = Sample();
  // The group box between 20 and 21 does not split the radio buttons into two groups.
  t.controls.push_back({20, ControlKind::RadioButton, "a", 0, 0, 10, 10});
  t.controls.push_back({-1, ControlKind::GroupBox, "group", 0, 0, 10, 10});
  t.controls.push_back({21, ControlKind::RadioButton, "b", 0, 0, 10, 10});
  t.controls.push_back({22, ControlKind::RadioButton, "c", 0, 0, 10, 10});
  t.controls.push_back({23, ControlKind::TextBox, "", 0, 0, 10, 10});
  recorder.onInit = [](DialogHandle dialog) {
    plat::CheckDialogItem(dialog, 20, true);
    plat::SetDialogItemText(dialog, 23, "line 1\r\nline 2");
  };
  // Pressing 22 unchecks 20; the Check step moves the mark to 21; pressing the checked 21 and
  // asking to uncheck it both leave 21 checked, as the log line's 21=on shows.
  fake.dialogActions = {Act(DialogActionKind::Press, 22), Act(DialogActionKind::Check, 21, true),
                        Act(DialogActionKind::Press, 21), Act(DialogActionKind::Check, 21, false),
                        Act(DialogActionKind::Press, plat::kIdOk)};
  EXPECT_EQ(plat::RunDialog(t, recorder.Proc()), 7);
  // Each of the four steps on radio buttons is told as a Command, even the ones that change
  // nothing.
  const std::vector<std::pair<DialogEventType, int>> kinds = {
      {DialogEventType::Init, 0},     {DialogEventType::Command, 22}, {DialogEventType::Command, 21},
      {DialogEventType::Command, 21}, {DialogEventType::Command, 21}, {DialogEventType::Command, plat::kIdOk}};
  EXPECT_EQ(recorder.Kinds(), kinds);
  ASSERT_EQ(fake.log.size(), 1u);
  EXPECT_EQ(fake.log[0],
            "dialog 900 title=\"見本\" 10=\"\" 11=off 15=\"label\" 20=off 21=on 22=off 23=\"line 1\\r\\nline 2\" "
            "result=7");
}

TEST(DialogTest, ListBoxesKeepTheirLinesAndSelection) {
  plat::FakePlatform fake;
  Recorder recorder;
  recorder.onInit = [](DialogHandle dialog) {
    // An unsorted list appends, so Add returns the new line's index.
    EXPECT_EQ(plat::ListBoxAdd(dialog, kList, "b"), 0);
    EXPECT_EQ(plat::ListBoxAdd(dialog, kList, "a"), 1);
    EXPECT_EQ(plat::ListBoxSelection(dialog, kList), -1);
    plat::ListBoxSelect(dialog, kList, 1);
    EXPECT_EQ(plat::ListBoxText(dialog, kList, 1), "a");
    plat::ListBoxSelect(dialog, kList, 5);  // no such line: nothing selected
    EXPECT_EQ(plat::ListBoxSelection(dialog, kList), -1);

    // A sorted list puts each line in its place; the selected line stays selected.
    EXPECT_EQ(plat::ListBoxAdd(dialog, kSorted, "m"), 0);
    plat::ListBoxSelect(dialog, kSorted, 0);
    // "c" sorts before "m" and takes index 0, pushing the selected "m" to 1; "x" goes to 2, and an
    // equal "m" goes after the existing one, so the selection stays at 1 and "x" ends at 3.
    EXPECT_EQ(plat::ListBoxAdd(dialog, kSorted, "c"), 0);
    EXPECT_EQ(plat::ListBoxAdd(dialog, kSorted, "x"), 2);
    EXPECT_EQ(plat::ListBoxAdd(dialog, kSorted, "m"), 2);
    EXPECT_EQ(plat::ListBoxSelection(dialog, kSorted), 1);
    EXPECT_EQ(plat::ListBoxText(dialog, kSorted, 3), "x");
    EXPECT_EQ(plat::ListBoxCount(dialog, kSorted), 4);
    // Index 4 is past the four lines, so the text is empty; adding to a control that is not a list
    // gives -1.
    EXPECT_EQ(plat::ListBoxText(dialog, kSorted, 4), "");
    EXPECT_EQ(plat::ListBoxAdd(dialog, kEdit, "not a list"), -1);

    // Reset empties the list and drops its selection.
    plat::ListBoxReset(dialog, kSorted);
    EXPECT_EQ(plat::ListBoxCount(dialog, kSorted), 0);
    EXPECT_EQ(plat::ListBoxSelection(dialog, kSorted), -1);
  };
  plat::RunDialog(Sample(), recorder.Proc());
}

TEST(DialogTest, ScriptedStepsActAsTheUserWould) {
  plat::FakePlatform fake;
  Recorder recorder;
  fake.dialogActions = {
      Act(DialogActionKind::Press, kButton),       // disabled: nothing
      Act(DialogActionKind::Check, kCheck, true),  // a click
      Act(DialogActionKind::Check, kCheck, true),  // already checked: nothing
      Act(DialogActionKind::Press, plat::kIdCancel),  // Esc is sent though the dialog has no button 2
      Act(DialogActionKind::Close, 0),
      Act(DialogActionKind::Press, plat::kIdOk),   // the dialog has ended: not taken further
  };
  // The Close step makes the procedure end with 8; the Cancel press before it reaches the
  // procedure as a Command though no control has that id.
  EXPECT_EQ(plat::RunDialog(Sample(), recorder.Proc()), 8);
  using K = DialogEventType;
  EXPECT_EQ(recorder.Kinds(), (std::vector<std::pair<K, int>>{
                                  {K::Init, 0}, {K::Command, kCheck}, {K::Command, plat::kIdCancel}, {K::Close, 0}}));
}

TEST(DialogTest, UnansweredDialogsTakeEnterThenTheCloseBox) {
  plat::FakePlatform fake;
  // Enter presses the default button.
  Recorder ok;
  // With no scripted steps the fake acts on its own and presses Enter first, which here the
  // default OK button answers with 7.
  EXPECT_EQ(plat::RunDialog(Sample(), ok.Proc()), 7);

  // With the default button disabled Enter does nothing; the close box follows.
  Recorder closed;
  closed.onInit = [](DialogHandle dialog) { plat::EnableDialogItem(dialog, plat::kIdOk, false); };
  EXPECT_EQ(plat::RunDialog(Sample(), closed.Proc()), 8);
  EXPECT_EQ(closed.events.back().type, DialogEventType::Close);

  // A dialog that ignores both ends without a result.
  int seen = 0;
  // A procedure that never calls EndDialog gets Enter and the close box, then the run returns -1,
  // which the log line records.
  EXPECT_EQ(plat::RunDialog(Sample(), [&](DialogHandle, const DialogEvent&) { ++seen; }), -1);
  EXPECT_EQ(seen, 3);  // init, OK, close
  EXPECT_EQ(fake.log.back(), "dialog 900 title=\"見本\" 10=\"\" 11=off 15=\"label\" result=-1");
}

TEST(DialogTest, AQuitEndsTheDialogWithTheCloseBox) {
  plat::FakePlatform fake;
  fake.dialogActions = {Act(DialogActionKind::Press, kCheck)};  // never taken
  std::vector<DialogEventType> events;
  // PostQuit in Init makes the fake send the close box at once, and the dialog ends with -1 though
  // the procedure ignores it; the scripted press is never reached.
  EXPECT_EQ(plat::RunDialog(Sample(),
                            [&](DialogHandle, const DialogEvent& event) {
                              events.push_back(event.type);  // ignores the close box too
                              if (event.type == DialogEventType::Init) plat::PostQuit(0);
                            }),
            -1);
  EXPECT_EQ(events, (std::vector<DialogEventType>{DialogEventType::Init, DialogEventType::Close}));
  plat::Event quit;
  ASSERT_TRUE(plat::PeekEvent(&quit, false));
  EXPECT_EQ(quit.type, plat::EventType::Quit);  // still there for the main loop
}

TEST(DialogTest, MessagesPostedFromAnotherThreadArriveAsEventsOnTheUiThread) {
  plat::FakePlatform fake;
  const std::thread::id ui = std::this_thread::get_id();
  std::atomic<DialogHandle> open{0};
  std::thread worker([&] {
    while (open.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(plat::PostDialogMessage(open.load(), 0x401, 33));
    EXPECT_TRUE(plat::PostDialogMessage(open.load(), 0x402, 0));
  });
  std::vector<std::pair<int, std::intptr_t>> messages;
  // Each idle turn stores the handle and returns true, keeping the run waiting for the posted
  // messages instead of ending it.
  fake.onDialogIdle = [&](DialogHandle dialog, int) {
    open.store(dialog);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
  };
  const int result = plat::RunDialog(Sample(), [&](DialogHandle dialog, const DialogEvent& event) {
    if (event.type != DialogEventType::Message) return;
    // The procedure runs on the thread that called RunDialog even though the messages were posted
    // from the worker.
    EXPECT_EQ(std::this_thread::get_id(), ui);
    messages.emplace_back(event.message, event.param);
    // The second message ends the run with 5, so both arrive before RunDialog returns.
    if (event.message == 0x402) plat::EndDialog(dialog, 5);
  });
  worker.join();
  EXPECT_EQ(result, 5);
  EXPECT_EQ(messages, (std::vector<std::pair<int, std::intptr_t>>{{0x401, 33}, {0x402, 0}}));
  // The dialog is gone: posting fails, its controls answer nothing.
  EXPECT_FALSE(plat::PostDialogMessage(open.load(), 0x401, 0));
  EXPECT_FALSE(plat::IsDialogOpen(open.load()));
  EXPECT_EQ(plat::ListBoxCount(open.load(), kList), 0);
}

TEST(DialogTest, ADialogAskedForOnAWorkerIsRunByTheUiThread) {
  plat::FakePlatform fake;
  const std::thread::id ui = std::this_thread::get_id();
  fake.dialogActions = {Act(DialogActionKind::Check, kCheck, true), Act(DialogActionKind::Press, plat::kIdOk)};
  std::atomic<bool> done{false};
  int result = 0;
  bool checked = false;
  std::thread worker([&] {
    // RunDialog is called on the worker, but the procedure is checked to run on the UI thread,
    // which pumps events below.
    result = plat::RunDialog(Sample(), [&](DialogHandle dialog, const DialogEvent& event) {
      EXPECT_EQ(std::this_thread::get_id(), ui);
      if (event.type == DialogEventType::Command && event.control == plat::kIdOk) {
        checked = plat::IsDialogItemChecked(dialog, kCheck);
        plat::EndDialog(dialog, 42);
      }
    });
    // done is set before PostQuit so the quit wakes WaitEvent and the loop then sees done and
    // stops.
    done = true;
    plat::PostQuit(0);
  });
  while (!done) plat::WaitEvent();
  worker.join();
  EXPECT_EQ(result, 42);
  // The check state read inside the OK command shows the scripted Check step took effect first.
  EXPECT_TRUE(checked);
}

TEST(DialogTest, MessageBoxesAnswerByTheirButtons) {
  plat::FakePlatform fake;
  using plat::BoxAnswer;
  struct Row {
    int type;
    DialogActionKind kind;
    int control;
    BoxAnswer expected;
  };
  // Each row scripts one step in a box of the given type; where the step is not one the box takes,
  // the fake falls back to Enter, which presses the first, default button, as the Yes rows show.
  const Row rows[] = {
      {0x00, DialogActionKind::Press, plat::kIdOk, BoxAnswer::Ok},
      {0x30, DialogActionKind::Press, plat::kIdCancel, BoxAnswer::Ok},  // Esc in an OK box is OK
      {0x00, DialogActionKind::Close, 0, BoxAnswer::Ok},
      {0x42, DialogActionKind::Press, plat::kIdCancel, BoxAnswer::Cancel},
      {0x42, DialogActionKind::Close, 0, BoxAnswer::Cancel},
      {0x41, DialogActionKind::Press, plat::kIdNo, BoxAnswer::No},
      {0x41, DialogActionKind::Press, plat::kIdOk, BoxAnswer::Yes},  // no OK here; unanswered, Enter: Yes
      {0x41, DialogActionKind::Press, plat::kIdCancel, BoxAnswer::Yes},  // Esc does nothing; Enter: Yes
      {0x43, DialogActionKind::Press, plat::kIdCancel, BoxAnswer::Cancel},
      {0x23, DialogActionKind::Press, plat::kIdYes, BoxAnswer::Yes},
  };
  for (const Row& row : rows) {
    // The box's buttons come from its type; the first becomes the default button, the one Enter
    // presses.
    const std::vector<plat::BoxButton> buttons = plat::MessageBoxButtons(row.type);
    plat::DialogTemplate box;
    box.id = 901;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      box.controls.push_back({buttons[i].id, i == 0 ? ControlKind::DefaultButton : ControlKind::Button, ""});
    }
    DialogAction action;
    action.templateId = 901;
    action.kind = row.kind;
    action.control = row.control;
    // Assigned anew per row, so each run sees only its own step.
    fake.dialogActions = {action};
    // The run's result is mapped back to an answer by MessageBoxAnswer.
    EXPECT_EQ(plat::MessageBoxAnswer(plat::RunDialog(box, plat::MessageBoxProcedure(row.type))), row.expected)
        << row.type << " " << row.control;
  }
  // -1, the result of a run that ends without one, is the answer Closed.
  EXPECT_EQ(plat::MessageBoxAnswer(-1), BoxAnswer::Closed);
  EXPECT_STREQ(plat::MessageBoxIcon(0xA0), "error");
  EXPECT_STREQ(plat::MessageBoxIcon(0xC0), "warning");
  EXPECT_STREQ(plat::MessageBoxIcon(0x40), "question");
  // A type the icon lookup has no name for gives nullptr rather than an empty string.
  EXPECT_EQ(plat::MessageBoxIcon(0x03), nullptr);
}

}  // namespace
