// The ending scene's tests on the fake platform: the ending's pictures in an archive of their own in
// a fresh program folder, sound, tasks, frame timer and input reset, and a look at the queued tasks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/ck12.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/paths.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "game/scene/scene_loading.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/fake_platform.h"
#include "tests/engine/archive_builder.h"
#include "tests/engine/k12_builder.h"
#include "tests/shell/fake_screen.h"

class EndingFixture : public ::testing::Test {
 protected:
  // The ending's fonts and the sheet as `archive` under the folder prefix (e.g. "Data3\\").
  void Start(const char* archive, const char* prefix, const std::string& sheet) {
    g_programFolder = folder.path().string() + "/";
    std::vector<TestEntry> entries;
    for (const char* name : {"ending_curs", "ending_fnum", "ending_falf", "ending_fkana"})
      entries.push_back({std::string(prefix) + name + ".k12", PlainK12(3, 8, 8), 1});
    entries.push_back({std::string(prefix) + "ending.k12", sheet, 1});
    WriteBytes(folder.path() / archive, ArchiveBytes(BuildTestArchive(entries)));
    ShutdownSound();
    InitDirectSound();
    g_tasks.RemoveAll();
    ResetFrameTimer();
    ResetInput();
    g_frameInterval = 62;
  }
  void TearDown() override {
    g_tasks.RemoveAll();
    ShutdownSound();
    CloseArchive();
    FreeSceneImages();
    g_frameInterval = 40;
  }

  static TaskCallback TaskAt(i32 id) {
    g_tasks.ApplyRequests();
    const TaskPayload* task = g_tasks.FindById(id);
    return task ? task->callback.fn : nullptr;
  }

  TempFolder folder{"kestrel_ending"};
  plat::FakePlatform platform;
  plat::ScopedFakeAudio audio;
  FakeScreen screen{platform};
};
