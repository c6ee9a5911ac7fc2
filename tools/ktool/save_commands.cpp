// ktool save check FILE: runs the game's loader on a slot file (k_save1.dat .. k_save3.dat, with the
// k_index.dat beside it); status 0 when it loads, 1 with the reason otherwise.
// ktool save dump FILE: the container's content, one item a line: slot (1..3, as in the file
// names), turn, phase, gold, ranking place, the hero, the number of hired mercenaries and the
// armoury's weapons.
// ktool save new DIR --hero 0|1 --name NAME --slot 1|2|3 [--mercenaries N]: a new company as the
// base scene starts it, saved into the slot in DIR with its index entry; with N, N mercenaries made
// from generated offers are hired as well (0..35, for looking at full lists); --turn T (1..9999) and
// --phase P (1..3) start the company later in the game, and --team K puts the first K mercenaries
// into the player's team beside the hero.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/paths.h"
#include "game/state/company_counts.h"
#include "game/state/field_text.h"
#include "game/state/new_game.h"
#include "game/state/records.h"
#include "game/state/recruits.h"
#include "game/state/unit_slots.h"
#include "game/state/save_game.h"
#include "game/state/save_image.h"
#include "game/state/shop.h"
#include "game/state/teams.h"
#include "game/dungeon/dungeon_records.h"
#include "tools/ktool/commands.h"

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

template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return ToUtf8(std::string(FieldText(field)));
}

void PrintCompany() {
  const UnitRecord& hero = g_units[kHeroUnit];
  std::printf("slot %d\n", g_progress.slot + 1);
  std::printf("turn %d\n", g_progress.turn);
  std::printf("phase %d\n", g_progress.phase);
  std::printf("gold %d\n", g_progress.gold);
  std::printf("ranking place %d\n", g_progress.rankingPlace);
  std::printf("hero name %s\n", Text(hero.name).c_str());
  std::printf("hero level %d\n", hero.level + 1);
  std::printf("hero experience %d\n", hero.exp);
  std::printf("hero HP %d\n", hero.hp);
  std::printf("hero FORCE %d\n", hero.force);
  std::printf("hero base attack %d defence %d speed %d\n", hero.baseAttack, hero.baseDefence, hero.baseSpeed);
  std::printf("hero total attack %d hit %d defence %d speed %d\n", hero.totalAttack, hero.totalHit,
              hero.totalDefence, hero.totalSpeed);
  std::printf("hero skills %d %d\n", hero.skill1, hero.skill2);
  std::printf("hero weapon %s\n", Text(hero.weapon.name).c_str());
  std::printf("hero battles %u knock-outs %u kills %u\n", hero.battles, hero.knockouts, hero.kills);
  std::printf("hired mercenaries %d\n", CountHiredMercenaries());
  std::printf("team members %d\n", g_playerTeam >= 0 ? CountTeamMembers(g_playerTeam) : 0);
  std::printf("cave visits %u returns %u deepest %u\n", g_caveProgress.expeditions,
              g_caveProgress.returns, g_caveProgress.deepestFloor);
  for (const WeaponRecord& weapon : g_armoury) {
    if (weapon.name[0] == 0) break;
    std::printf("armoury %s\n", Text(weapon.name).c_str());
  }
}

int ParseNumber(const std::string& text, int low, int high, const char* what) {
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
  std::vector<u8> file = ReadInput(args[0]);
  std::unique_ptr<SaveImage> image(new SaveImage);
  const SaveFault fault = file.size() > kSaveFileLimit
                              ? SaveFault::TooLarge
                              : DecodeSaveFile(file.data(), static_cast<u32>(file.size()), image.get());
  if (fault != SaveFault::None) throw ToolError(args[0] + ": " + SaveFaultText(fault));
  ApplySaveImage(*image);
  PrintCompany();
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
      turn = ParseNumber(args[i + 1], 1, kMaxTurn, "turn");
    } else if (args[i] == "--phase") {
      phase = ParseNumber(args[i + 1], 1, 3, "phase");
    } else if (args[i] == "--team") {
      team = ParseNumber(args[i + 1], 0, kPlayerTeamMembers - 1, "team");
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

  // As the save-slot screen and the base scene start a new company.
  ResetGameState(slot);
  RecomputeStatsAndForces();
  CreateHero(name, hero);
  g_progress.flags |= PF_HERO_CREATED;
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
