/*
 * Prints one line to standard error after the program's short invocation name and flushes it at
 * once.
 */
#include <cerrno>
#include <cstdio>

#include "platform/system.h"

namespace plat {

void TellTerminal(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
  std::fflush(stderr);
}

}  // namespace plat
