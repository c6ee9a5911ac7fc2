// Game I's base on the fake platform: the base's stand-in pictures in data.qz7 under "Data\" (as
// game I keeps them), a help bank whose picture n is filled with colour 30 + n, a new company in
// slot 0, sound, the screen and the back buffer.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/buttons.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/options_byte.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/sound.h"
#include "engine/strings.h"
#include "engine/task_list.h"
#include "engine/window_main.h"
#include "game/base/base_scene.h"
#include "game/base/menu_bar.h"
#include "game/scene/scene_loading.h"
#include "game/state/dungeon_records.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/fake_platform.h"
#include "tests/base/base_fixture.h"

namespace town_test {

constexpr int kHelpColour = 30;  // + picture number
constexpr int kBaseColour = 32;  // frame 0 of the test sheet, the base's background

class TownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_programFolder = folder.path().string() + "/";
    WriteBytes(folder.path() / "data.qz7", base_test::BaseArchive("Data\\", 110, kHelpColour));
    ASSERT_EQ(LoadBaseImages(), 0);
    base_test::ResetBaseWorld();
    g_progress.phase = 1;
    ResetListWindowState();
    g_sceneHandover = SceneHandover{};
  }
  void TearDown() override {
    platform.onSleep = nullptr;
    platform.onPresent = nullptr;
    base_test::ClearBaseWorld();
  }

  void OpenMenu(u8 phase, u16 turn) {
    g_progress.phase = phase;
    g_progress.turn = turn;
    ResetListWindowState();
    ASSERT_EQ(OpenMenuBar(1), 0);
  }

  // Every help page is closed by a click and every message window answered with Enter; the help
  // pictures presented (by their colour at the bottom left, the base's own colour 32 left out) and
  // the message pictures shown are noted.
  void AnswerEverything() {
    platform.onPresent = [this] {
      if (!g_listWindow.helpShowing) return;
      const int colour = g_screen.bits[479 * 640 + 1];
      if (colour == 0 || colour == kBaseColour) return;
      if (helpColours.empty() || helpColours.back() != colour) helpColours.push_back(colour);
    };
    platform.onSleep = [this] {
      const bool open = g_curButtons == &g_messageButtons;
      if (open && !wasOpen) asked.push_back(g_messageWindow.pictureFrame);
      wasOpen = open;
      if (g_listWindow.helpShowing && ++helpSleeps % 100 == 0) platform.Click(300, 300);
      if (open && !held) {
        platform.Press(plat::kKeyEnter);
        held = true;
      } else if (held) {
        platform.Release(plat::kKeyEnter);
        held = false;
      }
    };
  }

  u8 Pixel(int x, int y) const { return g_screen.bits[y * 640 + x]; }

  TempFolder folder{"kestrel_town"};
  plat::FakePlatform platform;
  plat::ScopedFakeAudio audio;
  FakeScreen screen{platform};
  int helpSleeps = 0;
  bool held = false;
  bool wasOpen = false;
  std::vector<u16> asked;
  std::vector<int> helpColours;
};

}  // namespace town_test
