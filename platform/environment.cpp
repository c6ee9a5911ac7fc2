/*
 * Answers a variable of the process environment, or an empty string when it is unset.
 */
#include <cstdlib>

#include "platform/system.h"

namespace plat {

std::string GetEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace plat
