// Dialog 105: a message of the game with OK.
#include "engine/message_dialog.h"

#include <cstdarg>
#include <cstdio>

#include "engine/dialogs.h"
#include "engine/edition.h"
#include "engine/input.h"
#include "engine/message_pump.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "platform/dialog.h"
#include "platform/ui_thread.h"

namespace {

constexpr int kText = 1007;

plat::DialogTemplate MessageTemplate() {
  using plat::ControlKind;
  plat::DialogTemplate t;
  t.id = 105;
  t.title = Cp932(g_edition.messageDialogTitle);
  t.width = 440;
  t.height = 110;
  t.controls = {
      {plat::kIdOk, ControlKind::DefaultButton, "OK", 176, 70, 88, 26},
      {kText, ControlKind::CentredStatic, "", 16, 16, 408, 40},  // two lines
  };
  return t;
}

}  // namespace

void ShowMessageDialog(const std::string& text) {
  const auto procedure = [&](plat::DialogHandle dialog, const plat::DialogEvent& event) {
    if (event.type == plat::DialogEventType::Init) {
      plat::SetDialogItemText(dialog, kText, text);
      if (g_edition.messageDialogOpenTitle) plat::SetDialogTitle(dialog, Cp932(g_edition.messageDialogOpenTitle));
    } else if (event.type == plat::DialogEventType::Close ||
               (event.type == plat::DialogEventType::Command && event.control == plat::kIdOk)) {
      plat::EndDialog(dialog, plat::kIdOk);
    }
  };
  plat::RunDialog(MessageTemplate(), procedure);
}

int ShowMessageDialogF(const char* format, ...) {
  char text[320];  // of the caller: the trade's worker thread shows messages too
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // The game window's input and the event queue belong to the UI thread: all of it runs there.
  int answer = 0;
  plat::RunOnUiThread([&] {
    ResetInput();
    StopSound(0);
    if (PumpMessages() == -1) {
      answer = -1;
      return;
    }
    ShowMessageDialog(text);
    answer = PumpMessages();
    ResetInput();
  });
  return answer;
}
