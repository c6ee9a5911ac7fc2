// The launcher's dialog as it is drawn: the one-line texts of its buttons, radio buttons and group
// boxes fit their controls in the dialog font, so that none is cut off at a control's edge.
#include <gtest/gtest.h>

#include <mutex>

#include "launcher/launcher.h"
#include "platform/dialog.h"
#include "platform/dialog_state.h"
#include "platform/fake/fake_platform.h"
#include "platform/sdl/dialog_font.h"
#include "platform/sdl/dialog_font_check.h"

namespace {

// What a control draws beside its text: a button's frame margin on both sides, a radio button's
// mark and the gap after it, the blank before and after a group box's label.
float Margin(plat::ControlKind kind) {
  switch (kind) {
    case plat::ControlKind::Button:
    case plat::ControlKind::DefaultButton:
      return 2 * 4.0f;
    case plat::ControlKind::RadioButton:
      return plat::kDialogFontPixels + 2 * 2.0f + 4.0f;
    case plat::ControlKind::GroupBox:
      return 2 * 8.0f;
    default:
      return -1.0f;  // texts that wrap are not measured here
  }
}

TEST(LauncherLayoutTest, OneLineTextsFitTheirControls) {
  if (plat::DialogFontData().empty()) GTEST_SKIP() << "no Japanese TrueType font installed";
  plat::FakePlatform fake;
  int measured = 0;
  fake.onDialogIdle = [&](plat::DialogHandle dialog, int) {
    const std::shared_ptr<plat::DialogState> state = plat::FindDialog(dialog);
    const std::lock_guard<std::mutex> lock(state->mutex);
    for (const plat::ControlState& control : state->controls) {
      const float margin = Margin(control.kind);
      if (margin < 0) continue;
      ++measured;
      EXPECT_LE(plat::DialogTextWidth(control.text) + margin, static_cast<float>(control.width)) << control.text;
    }
    return false;
  };
  u8 byte = 0;
  RunLauncherMenu(&byte);
  EXPECT_EQ(measured, 10);  // four buttons, four radio buttons, two group boxes
}

}  // namespace
