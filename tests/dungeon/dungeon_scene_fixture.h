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
#include "tests/engine/archive_builder.h"
#include "tests/shell/fake_screen.h"

inline std::string Picture() {
  const std::vector<u8> bytes = BuildK12({TestFrame{8, 8, std::vector<int>(64, 40), 0}});
  return std::string(bytes.begin(), bytes.end());
}

class DungeonSceneTest : public DungeonTest {
 protected:
  void SetUp() override {
    DungeonTest::SetUp();
    BuildColourTables();
    g_programFolder = folder.path().string() + "/";
    std::vector<TestEntry> scene;
    for (const char* name : {"DG_curs", "DG_fnum", "DG_falf", "DG_fkana", "DG_mbox", "DG_mboxT", "DG", "effect",
                             "DG_text"})
      scene.push_back({std::string("Data3\\") + name + ".k12", Picture(), 1});
    WriteBytes(folder.path() / "data3.qz7", ArchiveBytes(BuildTestArchive(scene)));
    std::vector<TestEntry> sprites;
    char path[32];
    for (int t = 1; t <= 6; ++t) std::snprintf(path, sizeof path, "Data2\\DG_tip%02d.k12", t), sprites.push_back({path, Picture(), 1});
    for (int c = 1; c <= 8; ++c) std::snprintf(path, sizeof path, "Data2\\chr%02d.k12", c), sprites.push_back({path, Picture(), 1});
    for (int m = 1; m <= 47; ++m) std::snprintf(path, sizeof path, "Data2\\m%02d.k12", m), sprites.push_back({path, Picture(), 1});
    WriteBytes(folder.path() / "data2.qz7", ArchiveBytes(BuildTestArchive(sprites)));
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
