/*
 * Wraps the platform message box, mapping its answers to 0, 1 or -1, and builds the program
 * caption from the edition.
 */
#include "engine/message_box.h"

#include <cstdarg>
#include <cstdio>

#include "engine/edition.h"
#include "engine/strings.h"

const std::string& ProgramCaption() {
  // Converted on the first call and kept for the life of the program.
  static const std::string caption = Cp932(g_edition.programCaption);
  return caption;
}

int MapMessageBoxResult(plat::BoxAnswer answer) {
  switch (answer) {
    case plat::BoxAnswer::Ok:
    case plat::BoxAnswer::Yes:
      return 0;
    case plat::BoxAnswer::No:
      return 1;
    default:
      return -1;
  }
}

int ShowMessageBox(u8 type, const std::string& text, const std::string& caption) {
  return MapMessageBoxResult(plat::ShowMessageBox(type, text, caption));
}

int ShowMessageBoxF(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return ShowMessageBox(0, text, ProgramCaption());
}
