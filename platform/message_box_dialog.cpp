/*
 * Maps the program's message box type codes to the buttons and icon of a toolkit dialog, and maps
 * the dialog's result back to a BoxAnswer. MessageBoxProcedure returns a closure holding the
 * buttons and the escape answer, and the toolkit calls it for each event.
 */
#include "platform/message_box_dialog.h"

#include <algorithm>

namespace plat {

std::vector<BoxButton> MessageBoxButtons(int typeCode) {
  // Only the low nibble chooses the buttons; any other value, such as 0 or 5, gives a single OK.
  switch (typeCode & 0x0F) {
    case 1: return {{kIdYes, "はい"}, {kIdNo, "いいえ"}};
    case 2: return {{kIdOk, "OK"}, {kIdCancel, "キャンセル"}};
    case 3: return {{kIdYes, "はい"}, {kIdNo, "いいえ"}, {kIdCancel, "キャンセル"}};
    default: return {{kIdOk, "OK"}};
  }
}

const char* MessageBoxIcon(int typeCode) {
  // The stop bit is tested first, so 0xA0 shows the error icon.
  if (typeCode & 0x20) return "error";
  if (typeCode & 0x80) return "warning";
  if (typeCode & 0x40) return "question";
  return nullptr;
}

DialogProc MessageBoxProcedure(int typeCode) {
  const std::vector<BoxButton> buttons = MessageBoxButtons(typeCode);
  const bool hasCancel =
      std::any_of(buttons.begin(), buttons.end(), [](const BoxButton& b) { return b.id == kIdCancel; });
  // A Yes/No box has no Cancel and two buttons, so escape is 0 and closing it does nothing.
  const int escape = hasCancel ? kIdCancel : buttons.size() == 1 ? kIdOk : 0;
  return [buttons, escape](DialogHandle dialog, const DialogEvent& event) {
    int answer = 0;
    if (event.type == DialogEventType::Close) {
      answer = escape;
    } else if (event.type == DialogEventType::Command) {
      const bool isButton = std::any_of(buttons.begin(), buttons.end(),
                                        [&](const BoxButton& b) { return b.id == event.control; });
      // A Cancel command that is not one of the box's buttons maps to escape, which is OK in an
      // OK-only box.
      answer = isButton ? event.control : event.control == kIdCancel ? escape : 0;
    }
    // An answer of 0 leaves the box open.
    if (answer != 0) EndDialog(dialog, answer);
  };
}

BoxAnswer MessageBoxAnswer(int result) {
  switch (result) {
    case kIdOk: return BoxAnswer::Ok;
    case kIdCancel: return BoxAnswer::Cancel;
    case kIdYes: return BoxAnswer::Yes;
    case kIdNo: return BoxAnswer::No;
    default: return BoxAnswer::Closed;
  }
}

}  // namespace plat
