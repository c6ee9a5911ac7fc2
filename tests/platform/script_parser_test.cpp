/*
 * Exercises plat::ParseScript, which turns script text into numbered plat::ScriptLine records or
 * stops at the first bad line with a plat::ScriptError, and plat::ScriptKeyCode, which maps key
 * names to codes. Good lines are checked field by field through ParseOne; bad ones go through a
 * parameterized test that expects the error to carry the line's number and text.
 */
#include "platform/script/script_parser.h"

#include <gtest/gtest.h>

#include "platform/keys.h"

namespace {

// Parses text that must hold exactly one command; on failure it records the test error but returns
// a default ScriptLine instead of indexing an empty vector, so the caller's checks still run.
plat::ScriptLine ParseOne(const std::string& text) {
  std::vector<plat::ScriptLine> lines;
  plat::ScriptError error;
  EXPECT_TRUE(plat::ParseScript(text, &lines, &error)) << text;
  EXPECT_EQ(lines.size(), 1u) << text;
  return lines.empty() ? plat::ScriptLine{} : lines[0];
}

TEST(ParseScriptTest, SkipsBlankAndCommentLinesAndNumbersTheRest) {
  std::vector<plat::ScriptLine> lines;
  plat::ScriptError error;
  ASSERT_TRUE(plat::ParseScript("# start\n\n  wait frames 3\r\n\t# indented comment\npress enter\nquit", &lines,
                                &error));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].text, "wait frames 3");
  EXPECT_EQ(lines[1].number, 5);
  EXPECT_EQ(lines[2].number, 6);
  EXPECT_EQ(lines[2].op, plat::ScriptOp::Quit);
}

TEST(ParseScriptTest, Waits) {
  const auto frames = ParseOne("wait frames 10");
  EXPECT_EQ(frames.op, plat::ScriptOp::WaitFrames);
  EXPECT_EQ(frames.count, 10u);
  const auto ms = ParseOne("wait ms 0");
  EXPECT_EQ(ms.op, plat::ScriptOp::WaitMs);
  EXPECT_EQ(ms.count, 0u);
  const auto task = ParseOne("wait task HandleTitleInput");
  EXPECT_EQ(task.op, plat::ScriptOp::WaitTask);
  EXPECT_EQ(task.name, "HandleTitleInput");
  // Without a trailing count a task wait takes kDefaultTaskWaitFrames; the next check shows that a
  // given count replaces it.
  EXPECT_EQ(task.count, plat::kDefaultTaskWaitFrames);
  EXPECT_EQ(ParseOne("wait task HandleBaseInput 2000").count, 2000u);
}

TEST(ParseScriptTest, InputLines) {
  const auto down = ParseOne("key down shift");
  EXPECT_EQ(down.op, plat::ScriptOp::KeyDown);
  EXPECT_EQ(down.key, plat::kKeyShift);
  EXPECT_EQ(ParseOne("key up kp5").op, plat::ScriptOp::KeyUp);
  // Numpad names map onto consecutive codes from kKeyNumpad0, so kp5 is kKeyNumpad0 + 5.
  EXPECT_EQ(ParseOne("key up kp5").key, plat::kKeyNumpad0 + 5);
  EXPECT_EQ(ParseOne("press f12").key, plat::kKeyF12);
  // Coordinates are signed; a negative one such as -4 is kept, not refused.
  const auto click = ParseOne("click 320 -4");
  EXPECT_EQ(click.op, plat::ScriptOp::Click);
  EXPECT_EQ(click.x, 320);
  EXPECT_EQ(click.y, -4);
  EXPECT_EQ(ParseOne("rclick 1 2").op, plat::ScriptOp::RightClick);
  EXPECT_EQ(ParseOne("mouse 639 479").op, plat::ScriptOp::Mouse);
  const auto hook = ParseOne("hook clear-floor");
  EXPECT_EQ(hook.op, plat::ScriptOp::Hook);
  EXPECT_EQ(hook.name, "clear-floor");
}

TEST(ParseScriptTest, AnswersAndDialogs) {
  const struct {
    const char* text;
    plat::BoxAnswer answer;
  } answers[] = {{"answer ok", plat::BoxAnswer::Ok},
                 {"answer yes", plat::BoxAnswer::Yes},
                 {"answer no", plat::BoxAnswer::No},
                 {"answer cancel", plat::BoxAnswer::Cancel}};
  for (const auto& a : answers) EXPECT_EQ(ParseOne(a.text).answer, a.answer) << a.text;

  const auto press = ParseOne("dialog 103 press 1");
  EXPECT_EQ(press.op, plat::ScriptOp::Dialog);
  EXPECT_EQ(press.dialog.templateId, 103);
  EXPECT_EQ(press.dialog.kind, plat::DialogActionKind::Press);
  EXPECT_EQ(press.dialog.control, 1);
  const auto check = ParseOne("dialog 103 check 1001 off");
  EXPECT_EQ(check.dialog.kind, plat::DialogActionKind::Check);
  EXPECT_FALSE(check.dialog.on);
  EXPECT_TRUE(ParseOne("dialog 103 check 1001 on").dialog.on);
  // Text after the control id is taken whole with outer blanks trimmed: the inner double blank and
  // the non-ASCII bytes survive, and a missing text gives an empty string.
  const auto text = ParseOne("dialog 104 text 1003  名前 with  blanks ");
  EXPECT_EQ(text.dialog.kind, plat::DialogActionKind::Text);
  EXPECT_EQ(text.dialog.control, 1003);
  EXPECT_EQ(text.dialog.text, "名前 with  blanks");
  EXPECT_EQ(ParseOne("dialog 104 text 1003").dialog.text, "");
  EXPECT_EQ(ParseOne("dialog 108 close").dialog.kind, plat::DialogActionKind::Close);
  // The screenshot path is the rest of the line, so it may hold a space.
  EXPECT_EQ(ParseOne("screenshot out/shot one.bmp").name, "out/shot one.bmp");
}

class MalformedLineTest : public ::testing::TestWithParam<const char*> {};

// The bad line sits third, after a wait and a comment, so error.number is 3 only if comment lines
// are counted; error.text is the line minus its trailing blanks.
TEST_P(MalformedLineTest, IsReportedWithItsNumber) {
  std::vector<plat::ScriptLine> lines;
  plat::ScriptError error;
  const std::string script = std::string("wait frames 1\n# fine\n") + GetParam() + "\nquit\n";
  EXPECT_FALSE(plat::ParseScript(script, &lines, &error));
  EXPECT_EQ(error.number, 3);
  std::string expected = GetParam();
  while (!expected.empty() && expected.back() == ' ') expected.pop_back();
  EXPECT_EQ(error.text, expected);
}

// Cases cover unknown verbs, missing or extra words, negative or suffixed numbers, out-of-range
// keys (f13, f0, kp10) and upper-case spellings such as "press A" and "QUIT", all refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLineTest,
    ::testing::Values("jump", "wait", "wait seconds 3", "wait frames", "wait frames -1", "wait frames 3x",
                      "wait frames 1 2", "wait task", "wait task Name lots", "key down", "key sideways a",
                      "key down f13", "key down f0", "key down kp10", "press A", "press aa", "press enter now",
                      "mouse 1", "mouse a b", "click 1 2 3", "answer maybe", "answer", "answer ok ok",
                      "dialog", "dialog x press 1", "dialog 103 press", "dialog 103 press 1 2", "dialog 103 push 1",
                      "dialog 103 check 1 maybe", "dialog 103 check 1", "dialog 103 close now", "dialog 103 text",
                      "screenshot", "quit now", "QUIT", "hook", "hook clear-floor now"));

TEST(ParseScriptTest, ListLinesAndWaitsOnDialogs) {
  const auto pick = ParseOne("dialog 107 dblclick 1008 2");
  EXPECT_EQ(pick.dialog.kind, plat::DialogActionKind::DoubleClick);
  EXPECT_EQ(pick.dialog.control, 1008);
  EXPECT_EQ(pick.dialog.index, 2);
  EXPECT_EQ(ParseOne("dialog 107 select 1010 0").dialog.kind, plat::DialogActionKind::Select);
  const auto lines = ParseOne("wait lines 107 1010 3");
  EXPECT_EQ(lines.op, plat::ScriptOp::WaitLines);
  EXPECT_EQ(lines.dialog.templateId, 107);
  EXPECT_EQ(lines.dialog.control, 1010);
  EXPECT_EQ(lines.dialog.index, 3);
  // With no timeout given, the wait stores kDefaultDialogWaitMs in count, while its third number
  // goes to dialog.index.
  EXPECT_EQ(lines.count, plat::kDefaultDialogWaitMs);
  const auto text = ParseOne("wait text 107 1016 hello  there");
  EXPECT_EQ(text.op, plat::ScriptOp::WaitText);
  EXPECT_EQ(text.name, "hello  there");
  const auto closed = ParseOne("wait closed 106");
  EXPECT_EQ(closed.op, plat::ScriptOp::WaitClosed);
  EXPECT_EQ(closed.dialog.templateId, 106);
  EXPECT_EQ(ParseOne("wait open 106").op, plat::ScriptOp::WaitOpen);
}

// A second instantiation of the same test for list actions and dialog waits: a negative index, a
// missing count or text, and extra words are errors.
INSTANTIATE_TEST_SUITE_P(TradeLines, MalformedLineTest,
                         ::testing::Values("dialog 107 dblclick 1008", "dialog 107 select 1008 -1",
                                           "dialog 107 select 1008 1 2", "wait lines 107 1010",
                                           "wait lines 107 1010 x", "wait text 107 1016", "wait closed",
                                           "wait closed 106 now", "wait open"));

TEST(ScriptKeyCodeTest, Names) {
  const struct {
    const char* name;
    int key;
  } keys[] = {{"a", 'A'}, {"z", 'Z'}, {"0", '0'}, {"9", '9'}, {"f1", plat::kKeyF1}, {"f10", plat::kKeyF10},
              {"esc", plat::kKeyEsc}, {"enter", plat::kKeyEnter}, {"space", plat::kKeySpace},
              {"tab", plat::kKeyTab}, {"backspace", plat::kKeyBackspace}, {"ctrl", plat::kKeyCtrl},
              {"alt", plat::kKeyAlt}, {"insert", plat::kKeyInsert}, {"delete", plat::kKeyDelete},
              {"home", plat::kKeyHome}, {"end", plat::kKeyEnd}, {"pageup", plat::kKeyPageUp},
              {"pagedown", plat::kKeyPageDown}, {"up", plat::kKeyUp}, {"down", plat::kKeyDown},
              {"left", plat::kKeyLeft}, {"right", plat::kKeyRight}, {"kp0", plat::kKeyNumpad0},
              {"kp9", plat::kKeyNumpad0 + 9}, {"f", 'F'}, {"", 0}, {"f13", 0}, {"f01", 0}, {"return", 0}, {"kp", 0}, {"Shift", 0}};
  // Names outside the table give 0: a lone "f" is the letter F, but "f13", "f01" with its zero,
  // "return", a bare "kp", the capitalised "Shift" and the empty name are refused.
  for (const auto& k : keys) EXPECT_EQ(plat::ScriptKeyCode(k.name), k.key) << k.name;
}

}  // namespace
