// ktool1 ending --data DIR (--roll Y | --play-time SECONDS) --out OUT.png: game I's ending frames as
// PNG. Exit status 0, 1 on a failure (with a message on standard error), 2 on a usage error.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/ktool/commands.h"
#include "tools/ktool/console_backend.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage:\n  ktool1 ending --data DIR [--roll Y | --play-time SECONDS] --out OUT.png\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  ConsoleBackend backend;
  plat::SetBackend(&backend);
  if (argc < 2 || std::string(argv[1]) != "ending") return Usage();
  try {
    return RenderEndingFrame(Args(argv + 2, argv + argc));
  } catch (const UsageError& e) {
    std::fprintf(stderr, "ktool1: %s\n", e.what());
    return Usage();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ktool1: %s\n", e.what());
    return 1;
  }
}
