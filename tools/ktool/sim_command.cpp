// ktool sim --dungeon D --floor F [--seed S] --ticks N [--team K] [--check]: a new company (the hero
// and K - 1 mercenaries) enters the floor and plays it tick by tick without input; the hero still
// strikes adjacent enemies by itself. When the floor ends (cleared, or the hero down) it is entered
// again with the next seed. Prints the ticks run, the ticks per second and a hash of the records at
// the end. With --check the records are checked after every tick; the first fault is printed and
// the command fails.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "engine/random.h"
#include "engine/task_list.h"
#include "game/state/dungeon_records.h"
#include "game/dungeon/floor_life_cycle.h"
#include "game/dungeon/floor_tables.h"
#include "game/dungeon/map_probes.h"
#include "game/dungeon/simulation.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "game/state/saturating_counter.h"
#include "game/state/teams.h"
#include "tools/ktool/commands.h"
#include "tools/ktool/sim_company.h"

namespace {

struct SimOptions {
  std::optional<long> dungeon;
  std::optional<long> floor;
  long seed = 1;
  std::optional<long> ticks;
  long team = 1;
  bool check = false;
};

SimOptions ParseSimOptions(const Args& args) {
  SimOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--check") {
      o.check = true;
      continue;
    }
    if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
    const std::string& value = args[++i];
    if (name == "--dungeon")
      o.dungeon = ParseNumber(name, value, 0, kDungeonCount - 1);
    else if (name == "--floor")
      o.floor = ParseNumber(name, value, 0, kFloorRows - 1);
    else if (name == "--seed")
      o.seed = ParseNumber(name, value, 0, 0x7FFFFFFFL);
    else if (name == "--ticks")
      o.ticks = ParseNumber(name, value, 0, 0x7FFFFFFFL);
    else if (name == "--team")
      o.team = ParseNumber(name, value, 1, kPlayerTeamMembers);
    else
      throw UsageError("unknown option " + name);
  }
  if (!o.dungeon || !o.floor || !o.ticks) throw UsageError("--dungeon, --floor and --ticks are required");
  return o;
}

// The company returns whole and with an empty bag (as the battle results leave it), and the floor
// is entered afresh; an unfought boss floor goes straight to its boss fight.
void EnterSimFloor(int dungeon, int floor, u32 seed) {
  g_random.Reseed(seed, 0);
  g_tasks.ApplyRequests();
  g_tasks.RemoveAll();
  RecoverAllMercenaries();
  ClearMercenaryStatus();
  g_progress.lootCount = 0;
  std::memset(g_lootBag, 0, sizeof(WeaponRecord) * kLootBagSize);
  if (EnterFloor(dungeon, floor) != 0) throw ToolError("the floor cannot be entered");
  RecomputeTeamBattleStats();
  if (g_floorInfo[dungeon][floor].layoutType == LAYOUT_BOSS && g_progress.areaState[dungeon] == 0 &&
      StartBossFight() != 0)
    throw ToolError("the boss fight cannot start");
}

bool FloorEnded(int step) {
  return step == 1 || (g_dungeonState.viewFlags & (VIEW_STAGE_CLEARING | VIEW_STAGE_CLEARED)) != 0;
}

// The first fault in the records, or an empty text.
std::string FindFault() {
  char text[160];
  for (int i = 1; i < kUnitCount; ++i) {
    const UnitRecord& u = g_units[i];
    if (u.name[0] == 0) continue;
    const bool onMap = u.team >= 0 && u.state != UNIT_ESCAPED;
    if (onMap && (!IsInMap(u.x, u.y) || g_map[u.y * kMapSize + u.x].occupant != i)) {
      std::snprintf(text, sizeof text, "unit %d at (%d, %d) is not its cell's occupant", i, u.x, u.y);
      return text;
    }
    if (u.hp > kMaxHp || (u.hp == 0 && u.state != UNIT_DOWN && u.state != UNIT_ESCAPED)) {
      std::snprintf(text, sizeof text, "unit %d has HP %d in state %d", i, u.hp, u.state);
      return text;
    }
    if (u.action > 23 || u.frame > 7) {
      std::snprintf(text, sizeof text, "unit %d has action %d frame %d", i, u.action, u.frame);
      return text;
    }
    if (u.shotKind != 0 && !IsInMap(u.shotX, u.shotY)) {
      std::snprintf(text, sizeof text, "unit %d has a shot off the map at (%d, %d)", i, u.shotX, u.shotY);
      return text;
    }
    if (u.battleExp > 9990 || u.kills > kCounterMax) {
      std::snprintf(text, sizeof text, "unit %d has experience %d, kills %d", i, u.battleExp, u.battleKills);
      return text;
    }
  }
  for (int cell = 0; cell < kMapCells; ++cell) {
    const int o = g_map[cell].occupant;
    if (o == 0) continue;
    const UnitRecord& u = g_units[o];
    if (u.name[0] == 0 || u.state == UNIT_ESCAPED || u.team < 0 || u.y * kMapSize + u.x != cell) {
      std::snprintf(text, sizeof text, "cell (%d, %d) names unit %d, which stands elsewhere", cell % kMapSize,
                    cell / kMapSize, o);
      return text;
    }
  }
  const int left = static_cast<i16>(g_dungeonState.enemiesLeft);
  const int opposing = CountOpposingUnits(g_playerTeam);
  if (left != opposing) {
    std::snprintf(text, sizeof text, "enemies left %d, but %d opposing units stand", left, opposing);
    return text;
  }
  return {};
}

// FNV-1a over the company, the teams, the progress block and the dungeon block.
u64 HashRecords() {
  u64 h = 14695981039346656037ull;
  auto add = [&h](const void* data, std::size_t size) {
    const u8* p = static_cast<const u8*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
  };
  add(g_units, sizeof g_units);
  add(g_teams, sizeof g_teams);
  add(&g_progress, sizeof g_progress);
  add(&g_dungeonBlock, sizeof g_dungeonBlock);
  return h;
}

}  // namespace

int SimulateFloors(const Args& args) {
  const SimOptions o = ParseSimOptions(args);
  AttachToolScreen();  // the hero's fall draws its frames
  const int dungeon = static_cast<int>(*o.dungeon);
  const int floor = static_cast<int>(*o.floor);
  u32 seed = static_cast<u32>(o.seed);
  g_random.Reseed(seed, 0);
  MakeSimCompany(static_cast<int>(o.team));
  EnterSimFloor(dungeon, floor, seed);

  using Clock = std::chrono::steady_clock;
  Clock::duration stepping{};
  for (long tick = 0; tick < *o.ticks; ++tick) {
    const Clock::time_point start = Clock::now();
    const int step = StepSimulation(0, 0);
    stepping += Clock::now() - start;
    if (step == -1) throw ToolError("the simulation failed at tick " + std::to_string(tick));
    if (o.check) {
      const std::string fault = FindFault();
      if (!fault.empty())
        throw ToolError("tick " + std::to_string(tick) + ", seed " + std::to_string(seed) + ": " + fault);
    }
    if (FloorEnded(step)) EnterSimFloor(dungeon, floor, ++seed);
  }
  const double seconds = std::chrono::duration<double>(stepping).count();
  std::printf("ticks %ld\nticks_per_second %.0f\nhash %016llx\n", *o.ticks, seconds > 0 ? *o.ticks / seconds : 0.0,
              static_cast<unsigned long long>(HashRecords()));
  return std::fflush(stdout) == 0 ? 0 : 1;
}
