// The dungeon scene on the fake platform: its pictures and sprites in archives built for the test,
// the screen, and helpers over the queued tasks and the in-game questions.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/buttons.h"
#include "engine/ck12.h"
#include "engine/colour_tables.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/message_window.h"
#include "engine/paths.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "game/dungeon/dungeon_scene.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/fake_platform.h"
#include "platform/keys.h"
#include "tests/dungeon/dungeon_fixture.h"
#include "tests/dungeon/scene_archives.h"
#include "tests/engine/archive_builder.h"
#include "tests/shell/fake_screen.h"

class DungeonSceneTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    BuildColourTables();
    g_programFolder = folder.path().string() + "/";
    WriteDungeonSceneArchives(folder.path());
    ShutdownSound();
    InitDirectSound();
    g_tasks.RemoveAll();
    ResetFrameTimer();
    ResetInput();
    g_progress.turn = 2;
    g_progress.rankingBattle = 0;
  }
  void TearDown() override {
    g_buttons.Clear();
    g_tasks.RemoveAll();
    ReleaseSpriteSets();
    ShutdownSound();
    CloseArchive();
    g_frameInterval = 40;
  }

  // The task queued under the id, after the queue was applied.
  TaskCallback TaskAt(i32 id) {
    g_tasks.ApplyRequests();
    const TaskPayload* task = g_tasks.FindById(id);
    return task ? task->callback.fn : nullptr;
  }

  // Answers the next in-game question with Enter (Yes).
  void AnswerYes() {
    platform.onPresent = [this] {
      if (g_curButtons == &g_messageButtons) platform.Press(plat::kKeyEnter);
    };
  }

  TempFolder folder{"kestrel_dungeon_scene"};
  plat::FakePlatform platform;
  plat::ScopedFakeAudio audio;
  FakeScreen screen{platform};
};
