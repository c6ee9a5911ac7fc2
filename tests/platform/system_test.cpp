#include "platform/system.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "env_override.h"
#include "temp_folder.h"

namespace {

const char kLockName[] = "hTLKKestrel_test";

const uid_t kStranger = 65534;

// Started with KESTREL_TEST_HOLD_LOCK naming a folder, this test program only takes the instance lock,
// reports in the file "ready" of that folder ("held", or "refused" and why), holds the lock until the
// file "release" appears there and exits. With KESTREL_TEST_AS_STRANGER set it first becomes another
// user (which only root can).
struct LockHolder {
  LockHolder() {
    const char* folder = std::getenv("KESTREL_TEST_HOLD_LOCK");
    if (!folder) return;
    std::string report;
    if (std::getenv("KESTREL_TEST_AS_STRANGER") && (setgid(kStranger) != 0 || setuid(kStranger) != 0)) {
      report = "cannot become another user";
    } else {
      std::string why;
      const bool held = plat::AcquireInstanceLock(kLockName, &why) == plat::LockResult::kTaken;
      report = held ? "held" : "refused: " + why;
    }
    // Written whole before it appears under its name, so that a reader never sees half of it.
    const std::string ready = std::string(folder) + "/ready";
    std::ofstream(ready + ".part") << report;
    std::filesystem::rename(ready + ".part", ready);
    for (int i = 0; i < 1000 && !std::filesystem::exists(std::string(folder) + "/release"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::_Exit(0);
  }
} g_lockHolder;

template <typename Condition>
bool WaitFor(Condition condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(InstanceLockTest, HeldByThisProcess) {
  TempFolder dir;
  EnvOverride lockDir("KESTREL_LOCK_DIR", dir.Path().c_str());
  EXPECT_FALSE(plat::IsInstanceLockHeld(kLockName));
  ASSERT_EQ(plat::AcquireInstanceLock(kLockName), plat::LockResult::kTaken);
  EXPECT_EQ(plat::AcquireInstanceLock(kLockName), plat::LockResult::kTaken);
  EXPECT_TRUE(std::filesystem::exists(dir.Path(std::string(kLockName) + ".lock")));
  // The probe uses a handle of its own, so it sees this process's lock as any other process would.
  EXPECT_TRUE(plat::IsInstanceLockHeld(kLockName));
  EXPECT_TRUE(plat::IsInstanceLockHeld(kLockName));
  plat::ReleaseInstanceLock();
  EXPECT_FALSE(plat::IsInstanceLockHeld(kLockName));
  plat::ReleaseInstanceLock();
}

TEST(InstanceLockTest, AnotherProcessHoldsIt) {
  TempFolder dir;
  EnvOverride lockDir("KESTREL_LOCK_DIR", dir.Path().c_str());
  {
    EnvOverride hold("KESTREL_TEST_HOLD_LOCK", dir.Path().c_str());
    ASSERT_TRUE(plat::StartProgram("/proc/self/exe", dir.Path()));
  }
  ASSERT_TRUE(WaitFor([&] { return dir.Read("ready") == "held"; }));
  EXPECT_TRUE(plat::IsInstanceLockHeld(kLockName));
  EXPECT_EQ(plat::AcquireInstanceLock(kLockName), plat::LockResult::kHeld);
  dir.Write("release", "");
  ASSERT_TRUE(WaitFor([] { return !plat::IsInstanceLockHeld(kLockName); }));
  EXPECT_EQ(plat::AcquireInstanceLock(kLockName), plat::LockResult::kTaken);
  plat::ReleaseInstanceLock();
}

// A probe running all the time never makes a program that takes the lock meanwhile believe that
// another one holds it.
TEST(InstanceLockTest, ProbingNeverTakesTheLock) {
  TempFolder dir;
  EnvOverride lockDir("KESTREL_LOCK_DIR", dir.Path().c_str());
  std::atomic<bool> stop{false};
  std::atomic<int> probes{0}, seenHeld{0};
  std::thread prober([&] {
    while (!stop) {
      if (plat::IsInstanceLockHeld(kLockName)) ++seenHeld;
      ++probes;
    }
  });
  int refused = 0;
  for (int i = 0; i < 3000; ++i) {
    if (plat::AcquireInstanceLock(kLockName) != plat::LockResult::kTaken) ++refused;
    plat::ReleaseInstanceLock();
  }
  stop = true;
  prober.join();
  EXPECT_EQ(refused, 0);
  EXPECT_GT(probes.load(), 0);
}

// The lock lies in the folder KESTREL_LOCK_DIR names, else in the user's runtime folder, else in
// /tmp, which every user shares: there its name carries the user's id, so that another user's game
// holding the lock of the plain name stops neither this user's game nor the launcher's probe.
TEST(InstanceLockTest, InTheSharedTmpTheLockCarriesTheUsersId) {
  TempFolder ownFolder, runtimeFolder;
  const std::string own = ownFolder.Path(), runtime = runtimeFolder.Path();
  const std::string name = "hTLKKestrel_test_" + std::to_string(getpid());
  const std::string shared = "/tmp/" + name + ".lock";
  struct Row {
    const char* what;
    const char* lockDir;
    const char* runtimeDir;
    std::string file;
  };
  const Row rows[] = {
      {"KESTREL_LOCK_DIR", own.c_str(), runtime.c_str(), own + name + ".lock"},
      {"XDG_RUNTIME_DIR", nullptr, runtime.c_str(), runtime + name + ".lock"},
      {"neither", nullptr, nullptr, "/tmp/" + name + "." + std::to_string(getuid()) + ".lock"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EnvOverride lockDir("KESTREL_LOCK_DIR", row.lockDir);
    EnvOverride runtimeDir("XDG_RUNTIME_DIR", row.runtimeDir);
    // Another user's game holds the lock of the plain name in /tmp.
    const int other = open(shared.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(other, F_OFD_SETLK, &whole), 0);

    EXPECT_FALSE(plat::IsInstanceLockHeld(name));
    EXPECT_EQ(plat::AcquireInstanceLock(name), plat::LockResult::kTaken);
    EXPECT_TRUE(std::filesystem::exists(row.file));
    EXPECT_TRUE(plat::IsInstanceLockHeld(name)) << "the probe looks where the games lock";
    plat::ReleaseInstanceLock();
    close(other);
    std::filesystem::remove(shared);
    std::filesystem::remove(row.file);
  }
}

// Where the lock's file is not a regular file of the user's own, the lock is refused with a line that
// names the file and its owner, and never taken as held by another game: in the shared /tmp another
// user may have planted a link (which, followed, would make the game create or lock a file where it
// points) or a file of that name. Each row plants something at the lock's place, also under an OFD
// lock of its own as another program would hold it.
TEST(InstanceLockTest, OnlyAFileOfTheUsersOwnServes) {
  TempFolder elsewhere;
  const std::string name = "hTLKKestrel_test_planted_" + std::to_string(getpid());
  const std::string place = "/tmp/" + name + "." + std::to_string(getuid()) + ".lock";
  const std::string target = elsewhere.Path("target");
  const uid_t stranger = kStranger;
  struct Row {
    const char* what;
    const char* lockDir;  // KESTREL_LOCK_DIR; else the lock lies in /tmp
    bool linkToTarget;    // a link at the lock's place to `target`
    bool targetExists;
    bool strangersFile;   // a regular file of another user at the lock's place
    std::vector<std::string> said;  // in the refusal's line
  };
  const std::string missingDir = elsewhere.Path("no_such_folder");
  const Row rows[] = {
      {"a link to nothing", nullptr, true, false, false, {place, "symbolic link"}},
      {"a link to a file of the user's own", nullptr, true, true, false, {place, "symbolic link"}},
      {"a folder that does not exist", missingDir.c_str(), false, false, false,
       {missingDir + "/" + name + ".lock", "No such file or directory"}},
      // Last: where a file cannot be given to another user (not run as root), the test ends here.
      {"another user's file", nullptr, false, false, true, {place, "uid 65534", "not to this user"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EnvOverride lockDir("KESTREL_LOCK_DIR", row.lockDir);
    EnvOverride runtimeDir("XDG_RUNTIME_DIR", nullptr);
    std::filesystem::remove(place);
    std::filesystem::remove(target);
    if (row.targetExists) elsewhere.Write("target", "the user's own");
    if (row.linkToTarget) std::filesystem::create_symlink(target, place);
    int planted = -1;  // another program's handle of the planted file, holding its lock
    if (row.strangersFile) {
      planted = open(place.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      ASSERT_GE(planted, 0);
      if (fchown(planted, stranger, stranger) != 0) {
        close(planted);
        std::filesystem::remove(place);
        GTEST_SKIP() << "a file cannot be given to another user here (not run as root)";
      }
    } else if (row.targetExists) {
      planted = open(target.c_str(), O_RDWR | O_CLOEXEC);
      ASSERT_GE(planted, 0);
    }
    if (planted >= 0) {
      struct flock whole = {};
      whole.l_type = F_WRLCK;
      whole.l_whence = SEEK_SET;
      ASSERT_EQ(fcntl(planted, F_OFD_SETLK, &whole), 0);
    }

    EXPECT_FALSE(plat::IsInstanceLockHeld(name)) << "the probe saw a lock in a file that is no lock";
    std::string why;
    EXPECT_EQ(plat::AcquireInstanceLock(name, &why), plat::LockResult::kRefused);
    for (const std::string& part : row.said) EXPECT_NE(why.find(part), std::string::npos) << why;
    EXPECT_EQ(std::filesystem::exists(target), row.targetExists) << "a file was made where the link points";
    if (row.targetExists) {
      EXPECT_EQ(elsewhere.Read("target"), "the user's own");
    }
    plat::ReleaseInstanceLock();
    if (planted >= 0) close(planted);
    std::filesystem::remove(place);
  }
  // With the planted file gone the lock is the user's again.
  EnvOverride runtimeDir("XDG_RUNTIME_DIR", nullptr);
  EnvOverride lockDir("KESTREL_LOCK_DIR", nullptr);
  EXPECT_EQ(plat::AcquireInstanceLock(name), plat::LockResult::kTaken);
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(place)));
  plat::ReleaseInstanceLock();
  std::filesystem::remove(place);
}

// The lock's file is the user's alone, so that no other user can open it to hold a lock on it: a new
// file is made so whatever the umask, and one made wider by an earlier build is narrowed.
TEST(InstanceLockTest, TheFileIsTheUsersAlone) {
  const mode_t umaskBefore = umask(0);
  struct Row {
    const char* what;
    int before;  // the rights of an own file already there; -1 for none
  } const rows[] = {
      {"a new file", -1},
      {"an earlier build's file", 0644},
      {"a file anyone may write", 0666},
      {"a file with group rights only", 0660},
      {"a file already the user's alone", 0600},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder dir;
    EnvOverride lockDir("KESTREL_LOCK_DIR", dir.Path().c_str());
    const std::string file = dir.Path(std::string(kLockName) + ".lock");
    if (row.before >= 0) {
      dir.Write(std::string(kLockName) + ".lock", "");
      ASSERT_EQ(chmod(file.c_str(), static_cast<mode_t>(row.before)), 0);
    }
    ASSERT_EQ(plat::AcquireInstanceLock(kLockName), plat::LockResult::kTaken);
    struct stat info = {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    plat::ReleaseInstanceLock();
  }
  umask(umaskBefore);
}

// Another user cannot open this user's lock file, and the refusal names the file's owner. The other
// user is played by this test program started again as uid 65534, in a folder anyone may write to
// with the sticky bit, as /tmp is.
TEST(InstanceLockTest, AnotherUserCannotOpenTheFile) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can start a program as another user";
  TempFolder dir;
  std::filesystem::permissions(dir.path(), std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
  EnvOverride lockDir("KESTREL_LOCK_DIR", dir.Path().c_str());
  ASSERT_EQ(plat::AcquireInstanceLock(kLockName), plat::LockResult::kTaken);
  plat::ReleaseInstanceLock();
  {
    EnvOverride hold("KESTREL_TEST_HOLD_LOCK", dir.Path().c_str());
    EnvOverride stranger("KESTREL_TEST_AS_STRANGER", "1");
    ASSERT_TRUE(plat::StartProgram("/proc/self/exe", dir.Path()));
  }
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(dir.Path("ready")); }));
  dir.Write("release", "");
  const std::string said = dir.Read("ready");
  EXPECT_EQ(said.rfind("refused: ", 0), 0u) << said;
  for (const std::string& part : {dir.Path(std::string(kLockName) + ".lock"), std::string("belongs to root (uid 0)"),
                                  std::string("not to this user (uid 65534)")}) {
    EXPECT_NE(said.find(part), std::string::npos) << said;
  }
  // The game of the file's owner is not stopped.
  EXPECT_FALSE(plat::IsInstanceLockHeld(kLockName));
  EXPECT_EQ(plat::AcquireInstanceLock(kLockName), plat::LockResult::kTaken);
  plat::ReleaseInstanceLock();
}

void WriteProgram(const TempFolder& dir, const std::string& name, const std::string& body) {
  dir.Write(name, "#!/bin/sh\n" + body + "\n");
  std::filesystem::permissions(dir.Path(name), std::filesystem::perms::owner_all);
}

TEST(StartProgramTest, RunsInTheWorkingFolderWithoutAShell) {
  TempFolder dir;
  WriteProgram(dir, "Game.sh", "pwd > report; echo \"$#\" >> report; mv report started");
  dir.Write("work/x", "");
  ASSERT_TRUE(plat::StartProgram(dir.Path("game.SH"), dir.Path("Work")));
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(dir.Path("work/started")); }));
  EXPECT_EQ(dir.Read("work/started"),
            std::filesystem::canonical(dir.Path("work")).string() + "\n0\n");
}

TEST(StartProgramTest, FailsWhenTheProgramCannotStart) {
  TempFolder dir;
  dir.Write("not_executable", "#!/bin/sh\n");
  EXPECT_FALSE(plat::StartProgram(dir.Path("missing"), dir.Path()));
  EXPECT_FALSE(plat::StartProgram(dir.Path("not_executable"), dir.Path()));
  WriteProgram(dir, "ok.sh", "true");
  EXPECT_FALSE(plat::StartProgram(dir.Path("ok.sh"), dir.Path("no_such_folder")));
}

TEST(OpenWithAssociatedProgramTest, PassesTheAddressAsOneArgument) {
  TempFolder dir;
  WriteProgram(dir, "xdg-open",
               "cd \"$(dirname \"$0\")\"; printf '%s|%s' \"$#\" \"$1\" > report; mv report opened");
  EnvOverride searchPath("PATH", (dir.Path() + ":/usr/bin:/bin").c_str());
  const std::string address = "http://example.invalid/a b;touch injected'$(touch x)";
  ASSERT_TRUE(plat::OpenWithAssociatedProgram(address));
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(dir.Path("opened")); }));
  EXPECT_EQ(dir.Read("opened"), "1|" + address);
  EXPECT_FALSE(std::filesystem::exists("injected"));
}

TEST(EnvironmentTest, UnsetIsEmpty) {
  EnvOverride set("KESTREL_TEST_VALUE", "abc");
  EXPECT_EQ(plat::GetEnvironment("KESTREL_TEST_VALUE"), "abc");
  EnvOverride unset("KESTREL_TEST_VALUE", nullptr);
  EXPECT_EQ(plat::GetEnvironment("KESTREL_TEST_VALUE"), "");
}

}  // namespace
