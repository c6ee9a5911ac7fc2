// Message boxes with the program's type codes (see plat::ShowMessageBox) and answers:
// 0 for OK or Yes, 1 for No, -1 for anything else.
#pragma once

#include <string>

#include "engine/types.h"
#include "platform/msgbox.h"

// The type codes the program uses.
constexpr u8 kBoxOk = 0x00;
constexpr u8 kBoxError = 0x20;                // OK with the stop icon
constexpr u8 kBoxYesNoQuestion = 0x41;
constexpr u8 kBoxOkCancelQuestion = 0x42;
constexpr u8 kBoxYesNoCancelQuestion = 0x43;
constexpr u8 kBoxWarning = 0x80;              // OK with the exclamation icon

// Caption of the program's message boxes, code page 932.
const std::string& ProgramCaption();

int ShowMessageBox(u8 type, const std::string& text, const std::string& caption);
int MapMessageBoxResult(plat::BoxAnswer answer);
// Formats the text (at most 1023 bytes, never read as a format from outside text) and shows it
// with OK under the program caption.
int ShowMessageBoxF(const char* format, ...) __attribute__((format(printf, 1, 2)));
