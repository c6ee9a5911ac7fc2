// Message boxes with the program's type codes: low nibble 0 OK, 1 Yes/No, 2 OK/Cancel,
// 3 Yes/No/Cancel; 0x80 exclamation, 0x40 question, 0x20 stop icon.
#pragma once

#include <string>

namespace plat {

enum class BoxAnswer { Ok, Cancel, Yes, No, Closed };

// Texts are CP932. Blocks until the box is answered. A request from a worker thread is shown by the
// UI thread while the worker waits.
BoxAnswer ShowMessageBox(int typeCode, const std::string& textCp932, const std::string& captionCp932);

}  // namespace plat
