/*
 * Checks that plat::ReadScriptFile reads a file of exactly plat::kMaxScriptBytes and refuses one
 * byte more with an error naming the path. It also checks that plat::CreateLogFile empties an
 * existing file before writing and returns null for a FIFO.
 */
#include "platform/script/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "temp_folder.h"

namespace {

TEST(ScriptFileTest, AScriptUpToTheLimitIsReadAndOneByteMoreIsRefused) {
  TempFolder dir;
  const std::string full(plat::kMaxScriptBytes, '#');
  dir.Write("full.script", full);
  dir.Write("over.script", full + "#");
  std::string text, error;
  EXPECT_TRUE(plat::ReadScriptFile(dir.Path("full.script"), &text, &error)) << error;
  EXPECT_EQ(text, full);
  EXPECT_FALSE(plat::ReadScriptFile(dir.Path("over.script"), &text, &error));
  EXPECT_EQ(error, "cannot read " + dir.Path("over.script") + ": larger than 1048576 bytes");
}

TEST(ScriptFileTest, TheLogEmptiesAnOldFileAndRefusesAFifoWithOrWithoutAReader) {
  TempFolder dir;
  dir.Write("old.log", "an old run\n");
  std::string error;
  std::FILE* log = plat::CreateLogFile(dir.Path("old.log"), &error);
  ASSERT_NE(log, nullptr) << error;
  std::fputs("new\n", log);
  std::fclose(log);
  EXPECT_EQ(dir.Read("old.log"), "new\n");

  const std::string fifo = dir.Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(plat::CreateLogFile(fifo, &error), nullptr);
  EXPECT_EQ(error, "cannot create " + fifo + ": not a regular file");
  // Opened non-blocking so that opening a FIFO with no writer does not stall; even with this
  // reader attached the FIFO must still be refused.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_EQ(plat::CreateLogFile(fifo, &error), nullptr);
  close(reader);
}

}  // namespace
