// Game I's message dialog has no title of its own: it takes the program's caption when it opens.
#include <gtest/gtest.h>

#include "engine/message_dialog.h"
#include "platform/fake/fake_platform.h"

namespace {

TEST(Game1DialogTitles, TheMessageDialogTakesTheCaptionWhenItOpens) {
  plat::FakePlatform fake;
  EXPECT_EQ(ShowMessageDialogF("%s", "SAVE"), 0);
  ASSERT_EQ(fake.log.size(), 1u);
  EXPECT_EQ(fake.log[0], "dialog 105 title=\"Kestrelmoor Lumenhold\" 1007=\"SAVE\" result=1");
}

}  // namespace
