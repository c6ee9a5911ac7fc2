// The title's set-up on the fake clock: the full-screen waits and the keys that shorten the logo.
#include "game/base/title_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/options_byte.h"
#include "engine/paths.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "tests/engine/archive_builder.h"
#include "tests/engine/wav_builder.h"
#include "tests/shell/fake_screen.h"

namespace {

// Each test runs with the program folder pointed at a temporary folder holding an archive of three
// test pictures, a newly started sound device, an empty task list, and a reset frame timer and
// input, with the fake platform's clock measuring how long the scene's waits take.
class TitleSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_programFolder = folder.path().string() + "/";
    WriteBytes(folder.path() / "data3.qz7",
               ArchiveBytes(BuildTestArchive({{"Data3\\logo.k12", PlainK12(1, 100, 50), 1},
                                              {"Data3\\title_curs.k12", PlainK12(3, 8, 8), 1},
                                              {"Data3\\title.k12", PlainK12(3, 136, 144), 1}})));
    // Shut down first so a device left by an earlier test is closed before a new one starts.
    ShutdownSound();
    InitDirectSound();
    g_tasks.RemoveAll();
    ResetFrameTimer();
    ResetInput();
  }
  void TearDown() override {
    g_buttons.Clear();
    g_tasks.RemoveAll();
    ShutdownSound();
    CloseArchive();
  }

  // The milliseconds the title's set-up takes on the fake clock.
  u32 TimeEnterTitle() {
    // Unsigned subtraction still gives the elapsed time if the clock wrapped in between.
    const u32 start = platform.now;
    EXPECT_EQ(EnterTitleScene(0), 1);
    return platform.now - start;
  }

  TempFolder folder{"kestrel_title"};
  plat::FakePlatform platform;
  plat::ScopedFakeAudio audio;
  // Declared after platform because members are built in declaration order and the screen is built
  // from it.
  FakeScreen screen{platform};
};

TEST_F(TitleSceneTest, SetUpQueuesTheTasksAndShowsTheButtons) {
  g_options = OPT_SE;
  TimeEnterTitle();
  // Entering the scene only requests its tasks; applying the requests puts them where FindById can
  // see them.
  g_tasks.ApplyRequests();
  ASSERT_NE(g_tasks.FindById(kTaskSceneDraw), nullptr);
  EXPECT_EQ(g_tasks.FindById(kTaskSceneDraw)->callback.fn, &DrawTitleScene);
  EXPECT_EQ(g_tasks.FindById(kTaskSceneInput)->callback.fn, &HandleTitleInput);
  EXPECT_EQ(g_tasks.FindById(kTaskCursor)->priority, kPriorityCursor);
  ASSERT_NE(g_buttons.Find(1), nullptr);
  EXPECT_EQ(g_buttons.Find(1)->x, 252);
  EXPECT_EQ(g_buttons.Find(1)->y, 282);
  EXPECT_EQ(g_buttons.Find(2)->y, 323);
  EXPECT_EQ(g_buttons.Find(1)->state, kButtonNormal);
  EXPECT_EQ(g_buttons.Find(2)->state, kButtonNormal);
  // The title picture was melted in.
  EXPECT_EQ(screen[10 * 640 + 10], 30);
}

TEST_F(TitleSceneTest, FullScreenAddsTheWaitsBeforeTheMusicAndAroundTheLogo) {
  g_options = OPT_SE;
  const u32 window = TimeEnterTitle();
  // Buttons and tasks from the first entry are cleared so the second entry starts from the same
  // state.
  g_buttons.Clear();
  g_tasks.RemoveAll();
  g_options = OPT_SE | OPT_FULLSCREEN;
  const u32 fullScreen = TimeEnterTitle();
  // 1400 ms before the music, 100 ms before the logo's melt, 500 ms after it.
  EXPECT_NEAR(static_cast<double>(fullScreen - window), 2000.0, 10.0);
}

TEST_F(TitleSceneTest, AKeyShortensTheLogosWaitAfterItsMelt) {
  g_options = OPT_SE;
  LoadWavIntoSlot(19, MallocCopyOf(SimpleWav()), static_cast<u32>(SimpleWav().size()));
  u32 start = platform.now;
  ASSERT_EQ(PlayLogoSequence(), 0);
  // The first run, with no key, gives the full length to compare against.
  const u32 plain = platform.now - start;

  // Space goes down 100 ms into the 500 ms wait that follows the melt (32 steps of 34 ms).
  u32 chime = 0;
  bool pressed = false;
  platform.onSleep = [&] {
    // The first run already played slot 19 once, so its second play marks this run's chime; the
    // press then comes 32 x 34 = 1088 ms after the chime, plus 100 ms.
    if (chime == 0 && audio.device.voices[19].plays == 2) chime = platform.now;
    if (chime != 0 && !pressed && platform.now >= chime + 32 * 34 + 100) {
      pressed = true;
      platform.Press(plat::kKeySpace);
    }
  };
  start = platform.now;
  ASSERT_EQ(PlayLogoSequence(), 0);
  // The hook is removed and the key released so neither carries into later calls.
  platform.onSleep = nullptr;
  platform.Release(plat::kKeySpace);
  EXPECT_TRUE(pressed);
  // Pressing 100 ms into the 500 ms wait should save the remaining 400 ms.
  EXPECT_NEAR(static_cast<double>(plain - (platform.now - start)), 400.0, 50.0);
}

}  // namespace
