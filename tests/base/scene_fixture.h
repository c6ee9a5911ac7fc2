// The scenes between the title and the base on the fake platform: their pictures in a data3.qz7 of
// plain frames, the screen and back buffer, and clicks completed on a button.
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
#include "engine/paths.h"
#include "engine/sound.h"
#include "engine/task_list.h"
#include "game/base/base_scene.h"
#include "game/scene/scene_loading.h"
#include "platform/fake/audio_fake.h"
#include "platform/fake/fake_platform.h"
#include "tests/engine/archive_builder.h"
#include "tests/engine/k12_builder.h"
#include "tests/shell/fake_screen.h"

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_programFolder = folder.path().string() + "/";
    std::vector<TestEntry> entries;
    for (const char* name : {"sel_file_curs", "select_curs"}) entries.push_back({Path(name), PlainK12(3, 8, 8), 1});
    for (const char* name : {"sel_file_fkana", "select_fkana", "select_falf"}) {
      entries.push_back({Path(name), PlainK12(87, 8, 8), 1});
    }
    for (const char* name : {"sel_file_mbox", "select_mbox"}) entries.push_back({Path(name), PlainK12(3, 96, 112), 1});
    for (const char* name : {"sel_file_mboxT", "select_mboxT"}) entries.push_back({Path(name), PlainK12(3, 96, 40), 1});
    entries.push_back({Path("sel_file"), PlainK12(6, 24, 96), 1});
    entries.push_back({Path("select"), PlainK12(26, 24, 96), 1});
    WriteBytes(folder.path() / "data3.qz7", ArchiveBytes(BuildTestArchive(entries)));
    ShutdownSound();
    InitDirectSound();
    g_tasks.ApplyRequests();  // tasks an earlier test left queued
    g_tasks.RemoveAll();
    ResetFrameTimer();
    ResetInput();
    g_buttons.Clear();
    g_curButtons = &g_buttons;
    g_messageWindow = MessageWindowState{};
    g_sceneHandover = SceneHandover{};
  }
  void TearDown() override {
    g_buttons.Clear();
    g_messageButtons.Clear();
    g_curButtons = &g_buttons;
    g_tasks.RemoveAll();
    ShutdownSound();
    CloseArchive();
    FreeSceneImages();
  }

  static std::string Path(const char* name) { return std::string("Data3\\") + name + ".k12"; }

  // A click on the button completed this frame, as the button list reports it.
  static void Click(u16 id) {
    g_buttons.hotId = id;
    g_buttons.hotState = kButtonClicked;
  }

  // The callback of the task with this id once the queued requests are applied, or nullptr.
  static TaskCallback TaskAt(i32 id) {
    g_tasks.ApplyRequests();
    const TaskPayload* task = g_tasks.FindById(id);
    return task ? task->callback.fn : nullptr;
  }

  TempFolder folder{"kestrel_scene"};
  plat::FakePlatform platform;
  plat::ScopedFakeAudio audio;
  FakeScreen screen{platform};
};
