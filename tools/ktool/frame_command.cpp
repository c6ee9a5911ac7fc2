// ktool frame --data DIR (--dungeon D --floor F | --arena RIVAL [--idle I]) [--seed S] [--team K]
// [--ticks N] [--minimap M] [--mouse X,Y] --out OUT.png: a new company (the hero and K - 1
// mercenaries) enters the floor, or the ranking battle against the rival with I more mercenaries
// idle at the base as its reserve, with the pictures of the data folder DIR, plays up to N ticks
// without input (fewer when the hero's HP falls below 50) and draws one frame of the dungeon screen,
// as a player would see it, to a PNG file.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/colour_tables.h"
#include "engine/display.h"
#include "engine/frame_step.h"
#include "engine/input.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/task_list.h"
#include "engine/text_draw.h"
#include "engine/window_main.h"
#include "game/state/recruits.h"
#include "game/scene/scene_loading.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/dungeon_scene.h"
#include "game/dungeon/dungeon_screen.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/ranking_battle.h"
#include "game/dungeon/simulation.h"
#include "tools/ktool/commands.h"
#include "tools/ktool/png_writer.h"
#include "tools/ktool/sim_company.h"

namespace {

struct FrameOptions {
  std::optional<std::string> data;
  std::optional<long> dungeon;
  std::optional<long> floor;
  std::optional<long> arena;
  long idle = 0;
  long seed = 1;
  long team = 6;
  long ticks = 0;
  long minimap = 1;
  long mouseX = 0;
  long mouseY = 479;
  std::optional<std::string> out;
};

FrameOptions ParseFrameOptions(const Args& args) {
  FrameOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
    const std::string& value = args[++i];
    if (name == "--data") {
      o.data = value;
    } else if (name == "--out") {
      o.out = value;
    } else if (name == "--dungeon") {
      o.dungeon = ParseNumber(name, value, 0, kDungeonCount - 1);
    } else if (name == "--floor") {
      o.floor = ParseNumber(name, value, 0, kFloorRows - 1);
    } else if (name == "--arena") {
      o.arena = ParseNumber(name, value, 0, kRivalCount - 1);
    } else if (name == "--idle") {
      o.idle = ParseNumber(name, value, 0, 24);
    } else if (name == "--seed") {
      o.seed = ParseNumber(name, value, 0, 0x7FFFFFFFL);
    } else if (name == "--team") {
      o.team = ParseNumber(name, value, 1, kPlayerTeamMembers);
    } else if (name == "--ticks") {
      o.ticks = ParseNumber(name, value, 0, 100000);
    } else if (name == "--minimap") {
      o.minimap = ParseNumber(name, value, 0, 2);
    } else if (name == "--mouse") {
      const std::size_t comma = value.find(',');
      if (comma == std::string::npos) throw UsageError("--mouse needs X,Y");
      o.mouseX = ParseNumber(name, value.substr(0, comma), 0, 639);
      o.mouseY = ParseNumber(name, value.substr(comma + 1), 0, 479);
    } else {
      throw UsageError("unknown option " + name);
    }
  }
  if (!o.data || !o.out || (!o.arena && (!o.dungeon || !o.floor)))
    throw UsageError("--data, --dungeon and --floor (or --arena) and --out are required");
  return o;
}

// The floor as the dungeon scene enters it.
void EnterDungeonFloor(int dungeon, int floor, const FrameOptions& o) {
  g_random.Reseed(static_cast<u32>(o.seed), 0);
  if (EnterFloor(dungeon, floor) != 0) throw ToolError("the floor cannot be entered");
  RecomputeTeamBattleStats();
#if KESTREL_GAME == 1
  // Game I picks the pictures and sprites by the dungeon.
  if (LoadDungeonImages(dungeon) == -1 || LoadDungeonSprites(dungeon, floor) == -1)
#else
  const int tileset = PickFloorTileset(floor);
  if (LoadDungeonImages(tileset) == -1 || LoadDungeonSprites(kCaveDungeon, tileset, floor, 1) == -1)
#endif
    throw ToolError("the dungeon pictures cannot be loaded from " + *o.data);
}

// The ranking battle as its scene enters it, with idle mercenaries hired after the team.
void EnterArena(int rival, int idle, const FrameOptions& o) {
  for (int k = 0, index = kFirstHiredUnit; k < idle && index <= kLastPlayerUnit; ++index) {
    if (g_units[index].name[0] != 0) continue;
    GenerateRecruit(0);
    CreateUnitFromRecruit(index, g_recruits[0]);
    ++k;
  }
  g_random.Reseed(static_cast<u32>(o.seed), 0);
  g_progress.rankingBattle = 1;
  if (InitRankingBattle(rival) != 0) throw ToolError("the arena cannot be built");
  ClearMercenaryStatus();
  RecomputeTeamBattleStats();
  if (LoadDungeonImages(4) == -1 || LoadRankingBattleSprites() == -1)
    throw ToolError("the dungeon pictures cannot be loaded from " + *o.data);
}

}  // namespace

int RenderDungeonFrame(const Args& args) {
  const FrameOptions o = ParseFrameOptions(args);
  g_programFolder = *o.data + "/";
  AttachToolScreen();
  BuildColourTables();
  g_random.Reseed(static_cast<u32>(o.seed), 0);
  MakeSimCompany(static_cast<int>(o.team));
  if (o.arena) {
    EnterArena(static_cast<int>(*o.arena), static_cast<int>(o.idle), o);
  } else {
    EnterDungeonFloor(static_cast<int>(*o.dungeon), static_cast<int>(*o.floor), o);
  }
  if (MeasureAllFonts() == -1) throw ToolError("the fonts cannot be measured");
  ApplyScenePalette(1);
  if (ShowDungeonButton(0) == -1) throw ToolError("the dungeon button cannot be shown");
  g_dungeonSceneReady = 1;
  g_dungeonState.minimapMode = static_cast<u8>(o.minimap);
  // At most N ticks: the play stops early while the hero still stands, since a fallen hero ends the
  // scene and its pictures go with it.
  for (long t = 0; t < o.ticks && g_units[kHeroUnit].hp >= 50; ++t) {
    ++g_frameTicks;
    const int step = StepSimulation(0, 0);
    if (step != 0) break;
    g_tasks.ApplyRequests();
    g_tasks.RemoveAll();
  }
  g_mouseX = static_cast<i32>(o.mouseX);
  g_mouseY = static_cast<i32>(o.mouseY);
  DrawDungeonFrame(g_screen, kHeroUnit);
  WriteScreenPng(*o.out);
  return 0;
}
