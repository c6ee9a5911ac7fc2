/*
 * Tests ButtonList: buttons share one CK12 picture and are keyed by id. Update takes the mouse
 * position and button and moves hotId, hotState, pointedId and each button's state. A finished
 * click stays in ClickedId until ResetHot. DrawAll and DrawOne copy into the target surface the
 * picture strip that matches each button's state. In the expected rows the raw states read 1 idle,
 * 2 hover, 3 pressed and 4 clicked.
 */
#include "engine/buttons.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ck12.h"
#include "tests/engine/k12_builder.h"

namespace {

// Frame 0: a 20x40 button whose four 10-row strips have the colours 100 (disabled), 101 (normal),
// 102 (hover) and 103 (pressed).
std::vector<u8> ButtonPicture() {
  // The frame is 20 wide and 40 high, 800 pixels. Row r gets colour 100 + r / 10, so rows 0–9 are
  // 100 and rows 30–39 are 103.
  TestFrame f{20, 40, std::vector<int>(800), 0};
  for (int r = 0; r < 40; ++r) {
    for (int c = 0; c < 20; ++c) f.pixels[static_cast<std::size_t>(r * 20 + c)] = 100 + r / 10;
  }
  return BuildK12({f});
}

class ButtonListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<u8> bytes = ButtonPicture();
    // Load gets a heap copy of the picture bytes and answers 0 on success.
    ASSERT_EQ(image.Load(MallocCopy(bytes), static_cast<u32>(bytes.size())), 0);
    // The buttons sit 40 pixels apart at y 10, each showing one 20x10 strip. The last argument of
    // button 2 is the 7 that HoverSe returns. Button 3 starts disabled.
    ASSERT_EQ(list.Add(1, 10, 10, &image, 0, kButtonNormal, 0), 0);
    ASSERT_EQ(list.Add(2, 50, 10, &image, 0, kButtonNormal, 7), 0);
    ASSERT_EQ(list.Add(3, 90, 10, &image, 0, kButtonDisabled, 0), 0);
  }

  CK12 image;
  ButtonList list;
};

// These are the expected values after one Update call with this position and button.
struct Step {
  i32 x, y;
  bool down;
  u16 hotId;
  u8 hotState;
  u16 pointedId;
  u8 state1, state2;
};

// Mouse positions: on button 1 (15, 12), on button 2 (55, 12), on the disabled button 3 (95, 12),
// on nothing (5, 30).
struct Sequence {
  const char* what;
  std::vector<Step> steps;
  u16 clicked;
};

TEST_F(ButtonListTest, PressDragAndReleaseSequences) {
  // hotState stays 3 while a pressed mouse is dragged off the button, even though the button
  // itself shows hover (2). A press that starts on nothing also gives hotState 3, with hotId 0.
  const Sequence sequences[] = {
      {"hover, press and release on a button clicks it",
       {{15, 12, false, 1, 2, 1, 2, 1}, {15, 12, true, 1, 3, 1, 3, 1}, {15, 12, false, 1, 4, 1, 4, 1}},
       1},
      {"a press dragged off shows hover, released outside gives nothing",
       {{15, 12, true, 1, 3, 1, 3, 1}, {5, 30, true, 1, 3, 0, 2, 1}, {5, 30, false, 0, 0, 0, 1, 1}},
       0},
      {"released over another button only hovers that one",
       {{15, 12, true, 1, 3, 1, 3, 1}, {55, 12, true, 1, 3, 0, 2, 1}, {55, 12, false, 2, 2, 2, 1, 2}},
       0},
      {"dragged off and back before the release clicks",
       {{15, 12, true, 1, 3, 1, 3, 1}, {5, 30, true, 1, 3, 0, 2, 1}, {15, 12, true, 1, 3, 1, 3, 1},
        {15, 12, false, 1, 4, 1, 4, 1}},
       1},
      {"a press on nothing dragged onto a button does not press it",
       {{5, 30, true, 0, 3, 0, 1, 1}, {15, 12, true, 0, 3, 0, 1, 1}, {15, 12, false, 1, 2, 1, 2, 1},
        {15, 12, true, 1, 3, 1, 3, 1}, {15, 12, false, 1, 4, 1, 4, 1}},
       1},
      {"a disabled button never becomes hot",
       {{95, 12, false, 0, 0, 0, 1, 1}, {95, 12, true, 0, 3, 0, 1, 1}, {95, 12, false, 0, 0, 0, 1, 1}},
       0},
      {"moving from one button to another hands the hover over",
       {{15, 12, false, 1, 2, 1, 2, 1}, {55, 12, false, 2, 2, 2, 1, 2}, {5, 30, false, 0, 0, 0, 1, 1}},
       0},
  };
  for (const Sequence& seq : sequences) {
    // SetAllStates also re-enables button 3, so it is disabled again before each sequence.
    list.ResetHot();
    list.SetAllStates(kButtonNormal);
    list.SetState(3, kButtonDisabled);
    for (std::size_t i = 0; i < seq.steps.size(); ++i) {
      const Step& s = seq.steps[i];
      list.Update(s.x, s.y, s.down);
      EXPECT_EQ(list.hotId, s.hotId) << seq.what << ", step " << i;
      EXPECT_EQ(list.hotState, s.hotState) << seq.what << ", step " << i;
      EXPECT_EQ(list.pointedId, s.pointedId) << seq.what << ", step " << i;
      EXPECT_EQ(list.Find(1)->state, s.state1) << seq.what << ", step " << i;
      EXPECT_EQ(list.Find(2)->state, s.state2) << seq.what << ", step " << i;
      EXPECT_EQ(list.Find(3)->state, kButtonDisabled) << seq.what << ", step " << i;
    }
    // The click is read only after the last step of the sequence.
    EXPECT_EQ(list.ClickedId(), seq.clicked) << seq.what;
  }
}

TEST_F(ButtonListTest, ACompletedClickWaitsForTheScreenToResetIt) {
  list.Update(15, 12, true);
  list.Update(15, 12, false);
  ASSERT_EQ(list.ClickedId(), 1);
  // Once a click is complete, Update leaves every state alone until ResetHot.
  list.Update(55, 12, true);  // ignored
  list.Update(55, 12, false);
  EXPECT_EQ(list.ClickedId(), 1);
  EXPECT_EQ(list.Find(2)->state, kButtonNormal);
  list.ResetHot();
  EXPECT_EQ(list.ClickedId(), 0);
  EXPECT_EQ(list.Find(1)->state, kButtonNormal);
  list.Update(55, 12, false);
  EXPECT_EQ(list.hotId, 2);
}

TEST_F(ButtonListTest, AddingRemovingAndStates) {
  EXPECT_EQ(list.Add(1, 200, 200, &image, 0, kButtonNormal, 0), 0);  // the id exists: kept as it was
  EXPECT_EQ(list.Find(1)->x, 10);
  EXPECT_EQ(list.Add(4, -30, -5, &image, 0, kButtonNormal, 0), 0);   // may start off the screen
  EXPECT_EQ(list.Find(4)->x, -30);
  EXPECT_EQ(list.Find(0), nullptr);
  EXPECT_EQ(list.HoverSe(2), 7);
  // SetState answers the previous state, and 0 for an unknown id.
  EXPECT_EQ(list.SetState(2, kButtonDisabled), kButtonNormal);
  EXPECT_EQ(list.SetState(99, kButtonNormal), 0);

  list.Update(15, 12, false);
  ASSERT_EQ(list.hotId, 1);
  // Disabling the hot button through its node clears hotId.
  list.SetNodeState(list.Find(1), kButtonDisabled);  // the hot button: hot cleared
  EXPECT_EQ(list.hotId, 0);
  list.SetState(1, kButtonNormal);
  list.Update(15, 12, false);
  // Removing the button under the mouse clears both hotId and pointedId.
  list.Remove(1);
  EXPECT_EQ(list.hotId, 0);
  EXPECT_EQ(list.pointedId, 0);
  EXPECT_EQ(list.Find(1), nullptr);
  // Buttons 2, 3 and 4 remain, so both calls count 3.
  EXPECT_EQ(list.SetAllStates(kButtonNormal), 3);
  EXPECT_EQ(list.Clear(), 3);
  EXPECT_EQ(list.head, nullptr);
}

TEST_F(ButtonListTest, EachButtonShowsTheStripOfItsState) {
  // The target is 120x30 and zero-filled, so 0 means nothing was drawn there.
  std::vector<u8> pixels(120 * 30, 0);
  SurfaceDesc target{pixels.data(), 0, 0, 120, 30, 0};
  list.target = &target;
  // Only columns 15–19 and rows 0–4 of button 4 land on the target, at x 0–4 and y 25–29. So at(4,
  // 29) is coloured and at(5, 25) is not.
  list.Add(4, -15, 25, &image, 0, kButtonNormal, 0);  // partly left of and below the target
  list.SetState(2, kButtonHover);
  list.SetState(3, kButtonClicked);
  list.DrawAll();
  auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * 120 + x)]; };
  EXPECT_EQ(at(10, 10), 101);
  EXPECT_EQ(at(29, 19), 101);
  EXPECT_EQ(at(30, 10), 0);
  EXPECT_EQ(at(10, 20), 0);  // one strip only
  EXPECT_EQ(at(55, 15), 102);
  EXPECT_EQ(at(95, 15), 103);  // a clicked button shows pressed
  EXPECT_EQ(at(0, 25), 101);
  EXPECT_EQ(at(4, 29), 101);
  EXPECT_EQ(at(5, 25), 0);
  list.SetState(1, kButtonDisabled);
  // DrawOne redraws button 1 alone, now showing its disabled strip.
  list.DrawOne(1);
  EXPECT_EQ(at(10, 10), 100);
}

}  // namespace
