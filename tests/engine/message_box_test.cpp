/*
 * Checks ShowMessageBox and ShowMessageBoxF through the fake platform, which records each box
 * shown and answers from a queue. Ok and Yes map to 0, No to 1, and Cancel and Closed to -1. Text
 * passed in CP932 is recorded in UTF-8. Formatted text is cut to 1023 characters and shown with
 * type 0.
 */
#include <gtest/gtest.h>

#include "engine/message_box.h"
#include "engine/strings.h"
#include "platform/fake/fake_platform.h"

namespace {

TEST(MessageBox, AnswersMapToTheProgramsCodes) {
  struct Case {
    plat::BoxAnswer answer;
    int expected;
  };
  const Case cases[] = {
      {plat::BoxAnswer::Ok, 0},      {plat::BoxAnswer::Yes, 0},     {plat::BoxAnswer::No, 1},
      {plat::BoxAnswer::Cancel, -1}, {plat::BoxAnswer::Closed, -1},
  };
  plat::FakePlatform fake;
  for (const Case& c : cases) {
    fake.answers.push_back(c.answer);
    EXPECT_EQ(ShowMessageBox(0x43, Cp932("質問"), ProgramCaption()), c.expected);
  }
  ASSERT_EQ(fake.boxes.size(), 5u);
  EXPECT_EQ(fake.boxes[0].type, 0x43);
  EXPECT_EQ(fake.boxes[0].text, "質問");  // shown in UTF-8
  EXPECT_EQ(fake.boxes[0].caption, "Test caption");
}

TEST(MessageBox, FormattedTextIsBoundedAndShownWithOk) {
  plat::FakePlatform fake;
  fake.answers.push_back(plat::BoxAnswer::Ok);
  const std::string longText(3000, 'x');
  EXPECT_EQ(ShowMessageBoxF("%s", longText.c_str()), 0);
  ASSERT_EQ(fake.boxes.size(), 1u);
  EXPECT_EQ(fake.boxes[0].type, 0);
  EXPECT_EQ(fake.boxes[0].text.size(), 1023u);
}

}  // namespace
