/*
 * Runs the program under a chosen backend. It joins the arguments into one CP932 command line,
 * installs the script driver or the SDL backend as the current backend, calls the program's entry,
 * then logs the exit and tears down.
 */
#include "platform/run.h"

#include <memory>

#include "platform/backend.h"
#include "platform/script/script_driver.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system.h"
#include "platform/text.h"

namespace plat {

int RunProgram(int argc, char** argv, ProgramMain programMain) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }
  commandLine = Utf8ToCp932(commandLine);

  std::unique_ptr<Backend> backend;
  const std::string script = GetEnvironment("KESTREL_SCRIPT");
  if (!script.empty()) {
    backend = ScriptDriver::Load(script, GetEnvironment("KESTREL_LOG"));
    // The driver has already logged the script error, so the program is not run at all.
    if (!backend) return kScriptFailureStatus;
  } else {
    backend = std::make_unique<SdlBackend>();
  }
  SetBackend(backend.get());

  const int code = programMain(commandLine);

  backend->NoteExit(code);
  ReleaseInstanceLock();
  // Uninstalled before the backend is destroyed, so the installed pointer never names a destroyed
  // backend.
  SetBackend(nullptr);
  backend.reset();  // closes the window and shuts SDL down
  return code;
}

}  // namespace plat
