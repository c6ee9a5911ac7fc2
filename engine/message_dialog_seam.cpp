// Stand-in until the dialogs are built: the text goes to a message box under the program caption.
#include "engine/message_dialog.h"

#include <cstdarg>
#include <cstdio>

#include "engine/message_box.h"

int ShowMessageDialogF(const char* format, ...) {
  char text[320];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  ShowMessageBox(0, text, ProgramCaption());
  return 0;
}
