#include "platform/script/script_parser.h"

#include <charconv>

#include "platform/keys.h"

namespace plat {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Splits off the first word; `rest` keeps what follows, without leading blanks.
std::string_view NextWord(std::string_view* rest) {
  std::size_t end = 0;
  while (end < rest->size() && !IsBlank((*rest)[end])) ++end;
  const std::string_view word = rest->substr(0, end);
  *rest = Trim(rest->substr(end));
  return word;
}

bool ToInt(std::string_view word, int* value) {
  if (word.empty()) return false;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), *value);
  return error == std::errc() && end == word.data() + word.size();
}

bool ToCount(std::string_view word, std::uint32_t* value) {
  int number = 0;
  if (!ToInt(word, &number) || number < 0) return false;
  *value = static_cast<std::uint32_t>(number);
  return true;
}

bool ParseAnswer(std::string_view word, BoxAnswer* answer) {
  if (word == "ok") *answer = BoxAnswer::Ok;
  else if (word == "yes") *answer = BoxAnswer::Yes;
  else if (word == "no") *answer = BoxAnswer::No;
  else if (word == "cancel") *answer = BoxAnswer::Cancel;
  else return false;
  return true;
}

// dialog ID select|dblclick LIST INDEX: a line of a list box, chosen as a user would.
bool ParseListAction(std::string_view verb, std::string_view rest, DialogAction* action) {
  action->kind = verb == "select" ? DialogActionKind::Select : DialogActionKind::DoubleClick;
  return ToInt(NextWord(&rest), &action->index) && action->index >= 0 && rest.empty();
}

// wait lines DIALOG CONTROL COUNT | wait text DIALOG CONTROL TEXT | wait open DIALOG | wait closed
// DIALOG: until the open dialog's list box holds exactly COUNT lines, its control's text contains
// TEXT, such a dialog is open, or no such dialog is open any more.
bool ParseDialogWait(std::string_view what, std::string_view rest, ScriptLine* line) {
  line->op = what == "lines"  ? ScriptOp::WaitLines
             : what == "text" ? ScriptOp::WaitText
             : what == "open" ? ScriptOp::WaitOpen
                              : ScriptOp::WaitClosed;
  line->count = kDefaultDialogWaitMs;
  if (line->op == ScriptOp::WaitOpen || line->op == ScriptOp::WaitClosed) return ToInt(NextWord(&rest), &line->dialog.templateId) && rest.empty();
  if (!ToInt(NextWord(&rest), &line->dialog.templateId) || !ToInt(NextWord(&rest), &line->dialog.control)) {
    return false;
  }
  if (line->op == ScriptOp::WaitText) {
    line->name = std::string(rest);
    return !line->name.empty();
  }
  return ToInt(NextWord(&rest), &line->dialog.index) && line->dialog.index >= 0 && rest.empty();
}

// dialog ID press CONTROL | check CONTROL on|off | text CONTROL TEXT | close
bool ParseDialog(std::string_view rest, DialogAction* action) {
  if (!ToInt(NextWord(&rest), &action->templateId)) return false;
  const std::string_view verb = NextWord(&rest);
  if (verb == "close") {
    action->kind = DialogActionKind::Close;
    return rest.empty();
  }
  if (!ToInt(NextWord(&rest), &action->control)) return false;
  if (verb == "press") {
    action->kind = DialogActionKind::Press;
    return rest.empty();
  }
  if (verb == "check") {
    action->kind = DialogActionKind::Check;
    const std::string_view state = NextWord(&rest);
    action->on = state == "on";
    return (state == "on" || state == "off") && rest.empty();
  }
  if (verb == "select" || verb == "dblclick") {
    return ParseListAction(verb, rest, action);
  }
  if (verb == "text") {
    action->kind = DialogActionKind::Text;
    action->text = std::string(rest);
    return true;
  }
  return false;
}

bool ParseXY(std::string_view rest, ScriptLine* line) {
  return ToInt(NextWord(&rest), &line->x) && ToInt(NextWord(&rest), &line->y) && rest.empty();
}

bool ParseKey(std::string_view rest, ScriptLine* line) {
  line->key = ScriptKeyCode(NextWord(&rest));
  return line->key != 0 && rest.empty();
}

bool ParseLine(std::string_view text, ScriptLine* line) {
  std::string_view rest = text;
  const std::string_view verb = NextWord(&rest);
  if (verb == "wait") {
    const std::string_view what = NextWord(&rest);
    if (what == "frames" || what == "ms") {
      line->op = what == "frames" ? ScriptOp::WaitFrames : ScriptOp::WaitMs;
      return ToCount(NextWord(&rest), &line->count) && rest.empty();
    }
    if (what == "lines" || what == "text" || what == "open" || what == "closed") return ParseDialogWait(what, rest, line);
    if (what != "task") return false;
    line->op = ScriptOp::WaitTask;
    line->name = std::string(NextWord(&rest));
    line->count = kDefaultTaskWaitFrames;
    if (!rest.empty() && !ToCount(NextWord(&rest), &line->count)) return false;
    return !line->name.empty() && rest.empty();
  }
  if (verb == "key") {
    const std::string_view direction = NextWord(&rest);
    if (direction != "down" && direction != "up") return false;
    line->op = direction == "down" ? ScriptOp::KeyDown : ScriptOp::KeyUp;
    return ParseKey(rest, line);
  }
  if (verb == "press") {
    line->op = ScriptOp::Press;
    return ParseKey(rest, line);
  }
  if (verb == "mouse" || verb == "click" || verb == "rclick") {
    line->op = verb == "mouse" ? ScriptOp::Mouse : verb == "click" ? ScriptOp::Click : ScriptOp::RightClick;
    return ParseXY(rest, line);
  }
  if (verb == "answer") {
    line->op = ScriptOp::Answer;
    return ParseAnswer(NextWord(&rest), &line->answer) && rest.empty();
  }
  if (verb == "dialog") {
    line->op = ScriptOp::Dialog;
    return ParseDialog(rest, &line->dialog);
  }
  if (verb == "screenshot") {
    line->op = ScriptOp::Screenshot;
    line->name = std::string(rest);
    return !line->name.empty();
  }
  // hook NAME: test tooling that no player can reach; the program takes the hook once, at the next
  // place it looks for it (plat::TakeTestHook). The hooks: clear-floor, looked for by the dungeon
  // scene's tick, fells every monster of the floor at once, so that the floor is cleared as when the
  // last monster falls (a script cannot hunt monsters that flee through the maze in a short run).
  if (verb == "hook") {
    line->op = ScriptOp::Hook;
    line->name = std::string(NextWord(&rest));
    return !line->name.empty() && rest.empty();
  }
  if (verb == "quit") {
    line->op = ScriptOp::Quit;
    return rest.empty();
  }
  return false;
}

}  // namespace

int ScriptKeyCode(std::string_view name) {
  struct Named {
    std::string_view name;
    int key;
  };
  static constexpr Named kNamed[] = {
      {"shift", kKeyShift},   {"ctrl", kKeyCtrl},        {"alt", kKeyAlt},       {"space", kKeySpace},
      {"enter", kKeyEnter},   {"esc", kKeyEsc},          {"tab", kKeyTab},       {"backspace", kKeyBackspace},
      {"insert", kKeyInsert}, {"delete", kKeyDelete},    {"home", kKeyHome},     {"end", kKeyEnd},
      {"pageup", kKeyPageUp}, {"pagedown", kKeyPageDown}, {"up", kKeyUp},        {"down", kKeyDown},
      {"left", kKeyLeft},     {"right", kKeyRight},
  };
  for (const Named& named : kNamed) {
    if (named.name == name) return named.key;
  }
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return kKeyA + (name[0] - 'a');
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return kKey0 + (name[0] - '0');
  int number = 0;
  if (name.size() >= 2 && name[0] == 'f' && ToInt(name.substr(1), &number) && name[1] != '0' && number >= 1 &&
      number <= 12) {
    return kKeyF1 + number - 1;
  }
  if (name.size() == 3 && name.substr(0, 2) == "kp" && name[2] >= '0' && name[2] <= '9') {
    return kKeyNumpad0 + (name[2] - '0');
  }
  return 0;
}

bool ParseScript(std::string_view source, std::vector<ScriptLine>* lines, ScriptError* error) {
  lines->clear();
  int number = 0;
  while (!source.empty()) {
    const std::size_t end = source.find('\n');
    const std::string_view raw = source.substr(0, end);
    source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
    ++number;
    const std::string_view text = Trim(raw);
    if (text.empty() || text.front() == '#') continue;
    ScriptLine line;
    line.number = number;
    line.text = std::string(text);
    if (!ParseLine(text, &line)) {
      error->number = number;
      error->text = line.text;
      return false;
    }
    lines->push_back(std::move(line));
  }
  return true;
}

}  // namespace plat
