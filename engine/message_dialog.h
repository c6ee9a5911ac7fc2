// The message dialog of the game window.
#pragma once

// Formats the text (at most 319 characters, never read as a format from outside text) and shows it
// in the message dialog; 0, or -1 when the program is to quit.
int ShowMessageDialogF(const char* format, ...) __attribute__((format(printf, 1, 2)));
