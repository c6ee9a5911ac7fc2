// The base scene on the fake platform: small stand-in pictures of the base in data3.qz7, a new
// company in slot 0, sound, the screen and the back buffer.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/buttons.h"
#include "engine/ck12.h"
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
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "game/state/save_game.h"
#include "game/state/weapons.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "tests/engine/archive_builder.h"
#include "tests/engine/wav_builder.h"
#include "tests/base/scene_fixture.h"
#include "tests/shell/fake_screen.h"

namespace base_test {

// The base sheet: 246 small frames; the background whole-screen, the buttons with four strips.
inline std::string BaseSheet() {
  std::vector<TestFrame> list;
  for (int i = 0; i < 246; ++i) {
    int w = 8, h = 8;
    if (i == 0) w = 640, h = 480;
    if (i == 3) w = 16;  // the list's header overlay shows beside the list frame's corner
    if (i == 20) w = 74, h = 168;
    if (i == 26) w = 88, h = 112;
    if (i == 43 || i == 193) w = 526, h = 92;
    list.push_back(TestFrame{w, h, std::vector<int>(static_cast<std::size_t>(w * h), 32 + i % 200), 0});
  }
  const std::vector<u8> bytes = BuildK12(list);
  return std::string(bytes.begin(), bytes.end());
}

// An archive with the base's pictures in `folder` (with its trailing separator) and helpFrames help
// pictures, each filled with helpColour plus its number.
inline std::vector<u8> BaseArchive(const std::string& folder, int helpFrames, int helpColour = 30) {
  return ArchiveBytes(BuildTestArchive({{folder + "mati_curs.k12", PlainK12(1, 8, 8), 1},
                                        {folder + "mati_fnum.k12", PlainK12(52, 9, 14), 1},
                                        {folder + "mati_falf.k12", PlainK12(68, 18, 20), 1},
                                        {folder + "mati_fkana.k12", PlainK12(87, 18, 16), 1},
                                        {folder + "mati_mbox.k12", PlainK12(3, 96, 112), 1},
                                        {folder + "mati_mboxT.k12", PlainK12(27, 40, 20), 1},
                                        {folder + "mati.k12", BaseSheet(), 1},
                                        {folder + "mati_help.k12", PlainK12(helpFrames, 640, 48, helpColour), 1}}));
}

// The engine's and the company's globals as a new game finds them, with a fresh sound device, no
// tasks or buttons, and the hero "テスト".
inline void ResetBaseWorld() {
  ShutdownSound();
  InitDirectSound();
  g_options = OPT_SE;
  g_tasks.RemoveAll();
  g_buttons.Clear();
  g_curButtons = &g_buttons;
  ResetFrameTimer();
  ResetInput();
  g_mainWindow.wheelCount = 0;
  g_mainWindow.functionKeys = 0;
  std::memset(g_recruits, 0, sizeof g_recruits);
  std::memset(g_shopWeapons, 0, sizeof g_shopWeapons);
  ResetGameState(0);
  g_random.Reseed(7, 0);
  CreateHero(Cp932("テスト"), 0);
}

// What a test leaves behind: buttons, tasks, the sound device, the archive and pending events.
inline void ClearBaseWorld() {
  g_buttons.Clear();
  g_messageButtons.Clear();
  g_curButtons = &g_buttons;
  g_tasks.RemoveAll();
  ShutdownSound();
  CloseArchive();
  plat::ClearEvents();
}

class BaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_programFolder = folder.path().string() + "/";
    WriteBytes(folder.path() / "data3.qz7", BaseArchive("Data3\\", 4));
    ASSERT_EQ(LoadBaseImages(), 0);
    ResetBaseWorld();
    g_progress.flags |= PF_HERO_CREATED;
    g_progress.phase = 1;
    ResetListWindowState();
    g_sceneHandover = SceneHandover{};
  }
  void TearDown() override {
    platform.onSleep = nullptr;
    ClearBaseWorld();
  }

  // The menu of the phase, shown at once, with no list open.
  void OpenMenu(u8 phase) {
    g_progress.phase = phase;
    ResetListWindowState();
    ASSERT_EQ(OpenMenuBar(1), 0);
  }

  // Every message window that opens is answered with the key (Enter: Yes or OK; Esc: No): the key
  // goes down and up on alternate sleeps while a window is open. The pictures asked are noted.
  void AnswerWindowsWith(int key) {
    platform.onSleep = [this, key] {
      const bool open = g_curButtons == &g_messageButtons;
      if (open && (!wasOpen || g_messageWindow.pictureFrame != lastPicture)) asked.push_back(g_messageWindow.pictureFrame);
      wasOpen = open;
      lastPicture = g_messageWindow.pictureFrame;
      // Help pages (the results after a battle) wait for a click each.
      if (g_listWindow.helpShowing && ++helpSleeps % 100 == 0) platform.Click(300, 300);
      if (open && !held) {
        platform.Press(key);
        held = true;
      } else if (held) {
        platform.Release(key);
        held = false;
      }
    };
  }

  // Fills the armoury with count weapons.
  static void FillArmoury(int count) {
    std::memset(g_armoury, 0, sizeof(WeaponRecord) * kArmouryPlaces);
    for (int i = 0; i < count; ++i) CreateWeapon(&g_armoury[i], 3, 0, 1);
  }

  // The phase the save in slot 0 holds, or -1 when it cannot be loaded; the records stay.
  static int SavedPhase() {
    const GameProgress now = g_progress;
    const int phase = LoadGame(0) == 0 ? g_progress.phase : -1;
    g_progress = now;
    return phase;
  }

  u8 CommandState(int mode) const {
    const ButtonNode* b = g_buttons.Find(static_cast<u16>(26 + mode));
    return b ? b->state : 255;
  }
  int RowButtons() const {
    int n = 0;
    for (u16 id = kFirstRowButton; id <= kLastRowButton; ++id) n += g_buttons.Find(id) ? 1 : 0;
    return n;
  }

  TempFolder folder{"kestrel_base"};
  plat::FakePlatform platform;
  plat::ScopedFakeAudio audio;
  FakeScreen screen{platform};
  int helpSleeps = 0;
  bool held = false;
  bool wasOpen = false;
  u16 lastPicture = 0;
  std::vector<u16> asked;
};

}  // namespace base_test
