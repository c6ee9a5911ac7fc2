// The script of a scripted run: one step per line, read whole before the run starts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/msgbox.h"
#include "platform/script.h"

namespace plat {

enum class ScriptOp {
  WaitFrames,  // count
  WaitMs,      // count
  WaitTask,    // name, count (frames allowed)
  WaitLines,   // dialog.templateId, dialog.control, dialog.index (lines), count (ms allowed)
  WaitText,    // dialog.templateId, dialog.control, name (the text), count (ms allowed)
  WaitOpen,    // dialog.templateId, count (ms allowed)
  WaitClosed,  // dialog.templateId, count (ms allowed)
  KeyDown,     // key
  KeyUp,       // key
  Press,       // key: down now, up after one frame
  Mouse,       // x, y in game pixels
  Click,       // x, y
  RightClick,  // x, y
  Answer,      // answer
  Dialog,      // dialog
  Screenshot,  // name: the file
  Hook,        // name: the test hook
  Quit,
};

struct ScriptLine {
  int number = 0;  // line in the file, from 1
  std::string text;  // the line as written, without surrounding blanks
  ScriptOp op = ScriptOp::Quit;
  int key = 0;
  int x = 0, y = 0;
  std::uint32_t count = 0;
  std::string name;
  BoxAnswer answer = BoxAnswer::Ok;
  DialogAction dialog;
};

struct ScriptError {
  int number = 0;
  std::string text;
};

constexpr std::uint32_t kDefaultTaskWaitFrames = 600;
// Waits on a dialog wait for another program (a trade partner): they count real milliseconds.
constexpr std::uint32_t kDefaultDialogWaitMs = 30000;

// Reads a whole script. Blank lines and lines starting with '#' are skipped. Answers false at the
// first unknown or malformed line, which *error then names.
bool ParseScript(std::string_view source, std::vector<ScriptLine>* lines, ScriptError* error);

// The key code of a script key name (a..z, 0..9, f1..f12, shift, ctrl, alt, space, enter, esc, tab,
// backspace, insert, delete, home, end, pageup, pagedown, up, down, left, right, kp0..kp9), or 0.
int ScriptKeyCode(std::string_view name);

}  // namespace plat
