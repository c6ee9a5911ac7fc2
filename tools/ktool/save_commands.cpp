// ktool save check FILE: runs the game's loader on a slot file (k_save1.dat .. k_save3.dat, with the
// k_index.dat beside it); status 0 when it loads, 1 with the reason otherwise.
// ktool save dump FILE [--json]: every record group of the container's image (see save_dump.h and
// the usage text), as indented text or as one JSON object.
// ktool save new DIR --hero 0|1 --name NAME --slot 1|2|3 [--mercenaries N]: a new company as the
// base scene starts it, saved into the slot in DIR with its index entry; with N, N mercenaries made
// from generated offers are hired as well (0..35, for looking at full lists); --turn T (1..9999) and
// --phase P (1..3) start the company later in the game, and --team K puts the first K mercenaries
// into the player's team beside the hero. The mercenaries and the shop are drawn from the seed
// --seed S (default 1), so the same arguments always give the same save.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/paths.h"
#include "engine/random.h"
#include "game/state/company_counts.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "game/state/recruits.h"
#include "game/state/unit_slots.h"
#include "game/state/save_game.h"
#include "game/state/save_image.h"
#include "game/state/shop.h"
#include "game/state/teams.h"
#include "game/state/dungeon_records.h"
#include "tools/ktool/commands.h"
#include "tools/ktool/save_dump.h"

namespace {

constexpr std::size_t kMaxHeroName = 12;  // bytes of code page 932, as the name entry allows

std::string FolderOf(const std::filesystem::path& file) {
  const std::string folder = file.parent_path().string();
  return folder.empty() ? std::string() : folder + "/";
}

// 0..2 for a file named k_save1.dat .. k_save3.dat in any letter case, else -1.
int SlotOfFileName(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (name.size() != 11 || name.compare(0, 6, "k_save") != 0 || name.compare(7, 4, ".dat") != 0) return -1;
  const char digit = name[6];
  return digit >= '1' && digit <= '3' ? digit - '1' : -1;
}

int ParseSaveNumber(const std::string& text, int low, int high, const char* what) {
  if (text.empty() || text.size() > 4) throw ToolError(std::string("bad ") + what + " " + text);
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) throw ToolError(std::string("bad ") + what + " " + text);
  }
  const int value = std::stoi(text);
  if (value < low || value > high) throw ToolError(std::string("bad ") + what + " " + text);
  return value;
}

int ParseChoice(const std::string& text, int low, int high, const char* what) {
  if (text.size() != 1 || text[0] < '0' + low || text[0] > '0' + high) {
    throw ToolError(std::string("bad ") + what + " " + text);
  }
  return text[0] - '0';
}

}  // namespace

int CheckSave(const Args& args) {
  const std::filesystem::path file(args[0]);
  const int slot = SlotOfFileName(file);
  if (slot < 0) throw ToolError(args[0] + ": the loader reads only k_save1.dat .. k_save3.dat");
  g_programFolder = FolderOf(file);
  SaveFault fault = SaveFault::None;
  const int result = LoadGameWithFault(slot, &fault);
  if (result != 0) throw ToolError(args[0] + ": " + SaveFaultText(fault));
  std::printf("%s: ok\n", args[0].c_str());
  return 0;
}

int DumpSave(const Args& args) {
  const bool json = args.size() == 2 && args[1] == "--json";
  if (args.empty() || args.size() > 2 || (args.size() == 2 && !json)) throw UsageError("save dump takes FILE [--json]");
  std::vector<u8> file = ReadInput(args[0], kSaveFileLimit);
  std::unique_ptr<SaveImage> image(new SaveImage);
  const SaveFault fault = DecodeSaveFile(file.data(), static_cast<u32>(file.size()), image.get());
  if (fault != SaveFault::None) throw ToolError(args[0] + ": " + SaveFaultText(fault));
  const DumpNode dump = DescribeSave(*image);
  const std::string out = json ? DumpAsJson(dump) : DumpAsText(dump);
  WriteOutput(std::vector<u8>(out.begin(), out.end()));
  return 0;
}

int NewSave(const Args& args) {
  if (args.size() < 7 || args.size() % 2 == 0) throw ToolError("DIR and pairs of --option VALUE are needed");
  int hero = -1;
  int slot = -1;
  int mercenaries = 0;
  int turn = 1;
  int phase = 1;
  int team = 0;
  u32 seed = 1;
  std::string name;
  bool named = false;
  for (std::size_t i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--hero") {
      hero = ParseChoice(args[i + 1], 0, 1, "hero");
    } else if (args[i] == "--slot") {
      slot = ParseChoice(args[i + 1], 1, 3, "slot") - 1;
    } else if (args[i] == "--mercenaries") {
      const std::string& n = args[i + 1];
      if (n.empty() || n.size() > 2 || !std::isdigit(static_cast<unsigned char>(n[0])) ||
          !std::isdigit(static_cast<unsigned char>(n.back())) || std::stoi(n) > kMaxHired) {
        throw ToolError("bad mercenaries " + n);
      }
      mercenaries = std::stoi(n);
    } else if (args[i] == "--turn") {
      turn = ParseSaveNumber(args[i + 1], 1, kMaxTurn, "turn");
    } else if (args[i] == "--phase") {
      phase = ParseSaveNumber(args[i + 1], 1, 3, "phase");
    } else if (args[i] == "--team") {
      team = ParseSaveNumber(args[i + 1], 0, kPlayerTeamMembers - 1, "team");
    } else if (args[i] == "--seed") {
      seed = static_cast<u32>(ParseSaveNumber(args[i + 1], 1, 0x7FFFFFFF, "seed"));
    } else if (args[i] == "--name") {
      name = ToGameText(args[i + 1]);
      named = true;
    } else {
      throw ToolError("unknown option " + args[i]);
    }
  }
  if (hero < 0 || slot < 0 || !named) throw ToolError("--hero, --name and --slot are all needed");
  if (name.empty() || name.size() > kMaxHeroName) {
    throw ToolError("the name must take 1 to 12 bytes of code page 932");
  }
  std::filesystem::create_directories(args[0]);
  g_programFolder = args[0] + "/";

  g_random.Reseed(seed, 0);
  // As the save-slot screen and the base scene start a new company.
  ResetGameState(slot);
  RecomputeStatsAndForces();
  CreateNewGameHero(name, hero);
  for (int k = 0; k < mercenaries; ++k) {
    GenerateRecruit(0);
    CreateUnitFromRecruit(FindFreeUnitSlot(kFirstHiredUnit, kLastPlayerUnit), g_recruits[0]);
  }
  if (team > mercenaries) throw ToolError("--team takes at most the hired mercenaries");
  for (int u = kFirstHiredUnit; u < kFirstHiredUnit + team; ++u) AddToTeam(g_playerTeam, u);
  if (mercenaries > 0) RecomputeStatsAndForces();
  if (RefreshShopStock() != 0) throw ToolError("out of memory");
  g_progress.totalForce = SumPlayerForce();
  g_progress.turn = static_cast<u16>(turn);
  g_progress.phase = static_cast<u8>(phase);
  const int result = SaveGame(slot);
  if (result < 0) throw ToolError("out of memory");
  if (result != 0) throw ToolError("the save could not be written into " + args[0]);
  return 0;
}
