/*
 * Takes the single-instance lock through the platform and turns its three outcomes into 0, 1 or
 * -1. Only a refused lock reaches the stop box with the platform's reason; a held lock is told to
 * the terminal alone.
 */
#include "engine/instance_lock.h"

#include <string>

#include "engine/message_box.h"
#include "engine/strings.h"
#include "platform/system.h"

int TakeInstanceLock(const char* name, const char* holder) {
  std::string why;
  switch (plat::AcquireInstanceLock(name, &why)) {
    case plat::LockResult::kTaken:
      return 0;
    case plat::LockResult::kHeld:
      plat::TellTerminal(std::string("not started: ") + holder + " holds the lock " + plat::InstanceLockPath(name));
      return 1;
    case plat::LockResult::kRefused:
      break;
  }
  plat::TellTerminal("not started: the lock cannot be used: " + why);
  ShowMessageBox(0x20, Cp932("ロックファイルを使えない為、起動できません。\n\n") + why, ProgramCaption());
  return -1;
}
