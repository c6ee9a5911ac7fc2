// Save tests: a fresh company, the fake platform (to see message boxes and set the clock) and a
// folder of their own as the program's folder; with helpers that fill every record and read the
// files back.
#pragma once

#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/byte_buffer.h"
#include "engine/paths.h"
#include "engine/strings.h"
#include "game/state/dungeon_records.h"
#include "game/state/rival_stats.h"
#include "game/state/armoury.h"
#include "game/state/recruits.h"
#include "game/state/save_codec.h"
#include "game/state/save_container.h"
#include "game/state/save_image.h"
#include "game/state/save_index.h"
#include "game/state/teams.h"
#include "game/state/weapons.h"
#include "platform/fake/fake_platform.h"
#include "platform/files.h"
#include "state_fixture.h"
#include "tests/platform/temp_folder.h"

// A container over any raw bytes, with the header's raw size always 238520.
inline std::string MakeContainer(const std::vector<u8>& raw, u8 seed) {
  ByteBuffer body;
  const i64 stored = PackSaveData(static_cast<u32>(raw.size()), raw.data(), &body);
  EXPECT_GT(stored, 0);
  ScrambleBytes(seed, body.data(), static_cast<u32>(stored));
  SaveFileHeader header;
  std::memset(&header, 0, sizeof header);
  std::memcpy(header.magic, kSaveMagic, 4);
  header.rawSize = kSaveImageSize;
  header.rawCheck = ComputeSaveCheck(raw.data(), static_cast<u32>(raw.size()));
  header.bodyCheck = ComputeSaveCheck(body.data(), static_cast<u32>(stored));
  header.bodyLength = static_cast<u32>(stored);
  header.seed = seed;
  return std::string(reinterpret_cast<const char*>(&header), sizeof header) +
         std::string(reinterpret_cast<const char*>(body.data()), static_cast<std::size_t>(stored));
}

// Thrown by FileStepWatch: the program stops where it stands, as a kill would stop it.
struct ProgramKilled {};

// Records the steps that change files while it lives; with Kill the program stops at step `at`
// (that step and everything after it never happen), with Fail that one step fails.
class FileStepWatch {
 public:
  enum class Action { Record, Kill, Fail };
  explicit FileStepWatch(Action action = Action::Record, std::size_t at = 0) {
    plat::SetFileStepHook([this, action, at](plat::FileStep step) {
      steps.push_back(step);
      if (action == Action::Record || steps.size() != at + 1) return true;
      if (action == Action::Kill) throw ProgramKilled{};
      return false;
    });
  }
  ~FileStepWatch() { plat::SetFileStepHook({}); }
  FileStepWatch(const FileStepWatch&) = delete;
  FileStepWatch& operator=(const FileStepWatch&) = delete;

  std::vector<plat::FileStep> steps;
};

class SaveTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedFolder_ = g_programFolder;
    g_programFolder = folder.Path();
  }
  void TearDown() override { g_programFolder = savedFolder_; }

  static void FillBytes(void* data, std::size_t n, std::mt19937& gen) {
    auto* bytes = static_cast<u8*>(data);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<u8>(gen());
  }

  // A company with every record in use: the hero, 35 hired and 240 spawned units, a full armoury,
  // shop, offers and loot bag, teams, the dungeon block and the rival statistics, with reserved
  // bytes that are not zero, so that a lost or moved byte shows.
  static void FillWholeCompany(u32 seed = 7) {
    std::mt19937 gen(seed);
    ResetGameState(0);
    CopyBounded(g_stamp, sizeof g_stamp, "STAMP-0123456789");
    CreateHero(Cp932("テスト"), 1);
    for (int place = 0; place < kRecruitCount; ++place) GenerateRecruit(place);
    for (int i = kFirstHiredUnit; i < kUnitCount; ++i) {
      CreateUnitFromRecruit(i, g_recruits[i % kRecruitCount]);
      if (i <= kPlayerTeamMembers) AddToTeam(g_playerTeam, i);
    }
    for (UnitRecord& unit : g_units) {
      unit.reserved5 = static_cast<u8>(gen());
      unit.reserved53 = static_cast<u8>(gen());
      unit.reserved69 = static_cast<u8>(gen());
      unit.reserved82 = static_cast<u16>(gen());
      unit.reserved176 = gen();
      unit.battles = gen();
      unit.weapon.reserved53[0] = static_cast<u8>(gen());
    }
    for (int place = 0; place < kArmouryPlaces; ++place) {
      CreateWeapon(&g_armoury[place], 1 + place % 40, 1, 0);
      g_armoury[place].reserved53[2] = static_cast<u8>(gen());
    }
    for (int place = 0; place < kShopWeaponCount; ++place) CreateWeapon(&g_shopWeapons[place], 2 + place, 1, 0);
    for (int place = 0; place < kLootBagSize; ++place) CreateWeapon(&g_lootBag[place], 3 + place, 1, 0);
    g_progress.lootCount = kLootBagSize;
    for (RecruitRecord& offer : g_recruits) {
      offer.reserved15 = static_cast<u8>(gen());
      offer.reserved27 = static_cast<u8>(gen());
    }
    for (int t = 1; t < kTeamCount; ++t) {
      TeamRecord& team = g_teams[t];
      team.mode = TEAM_AI;
      team.side = 2;
      for (u16& member : team.members) member = static_cast<u16>(gen() % kUnitCount);
    }
    for (TeamRecord& team : g_teams) {
      team.reserved3 = static_cast<u8>(gen());
      FillBytes(team.reserved40, sizeof team.reserved40, gen);
    }
    g_playerTeam = 0;
    g_progress.rankingPlace = 4;
    g_progress.turn = 321;
    g_progress.phase = 2;
    g_progress.gold = 54321;
    g_progress.playSeconds = 98765;
    g_progress.flags = PF_HERO_CREATED | PF_ORB_WEAPON_FOUND;
    g_progress.areaState[3] = 1;
    g_progress.trades = 17;
    g_progress.reserved20 = gen();
    FillBytes(g_progress.reserved596, sizeof g_progress.reserved596, gen);
    FillBytes(g_progress.reserved620, sizeof g_progress.reserved620, gen);
    FillBytes(g_progress.reserved660, sizeof g_progress.reserved660, gen);
    FillBytes(&g_dungeonBlock, sizeof g_dungeonBlock, gen);
    FillBytes(g_rivalStats, sizeof g_rivalStats, gen);
  }

  // The current game as a save image.
  static std::vector<u8> CurrentImage() {
    std::vector<u8> bytes(sizeof(SaveImage));
    BuildSaveImage(reinterpret_cast<SaveImage*>(bytes.data()));
    return bytes;
  }

  static std::string SlotName(int slot) { return "k_save" + std::to_string(slot + 1) + ".dat"; }

  // The index file's three entries (zero where the file is short or missing).
  std::vector<SaveIndexEntry> IndexOnDisk() const {
    std::vector<SaveIndexEntry> entries(3);
    std::memset(entries.data(), 0, sizeof(SaveIndexEntry) * 3);
    const std::string bytes = folder.Read("k_index.dat");
    std::memcpy(entries.data(), bytes.data(), std::min<std::size_t>(bytes.size(), sizeof(SaveIndexEntry) * 3));
    return entries;
  }

  void WriteIndex(const std::vector<SaveIndexEntry>& entries) const {
    folder.Write("k_index.dat", std::string(reinterpret_cast<const char*>(entries.data()), sizeof(SaveIndexEntry) * 3));
  }

  // Files left in the folder, sorted.
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder.Path())) {
      names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Every file of the folder and its bytes; Restore makes the folder hold exactly these again.
  std::vector<std::pair<std::string, std::string>> Snapshot() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : FolderNames()) files.emplace_back(name, folder.Read(name));
    return files;
  }
  void Restore(const std::vector<std::pair<std::string, std::string>>& files) const {
    for (const std::string& name : FolderNames()) std::filesystem::remove_all(folder.Path(name));
    for (const auto& [name, bytes] : files) folder.Write(name, bytes);
  }

  // The texts of the message dialogs shown so far (dialog 105, its text control 1007).
  std::vector<std::string> MessageDialogTexts() const {
    std::vector<std::string> texts;
    const std::string start = "dialog 105 ", field = " 1007=\"";
    for (const std::string& line : platform.log) {
      const std::size_t at = line.find(field);
      if (line.compare(0, start.size(), start) != 0 || at == std::string::npos) continue;
      const std::size_t from = at + field.size();
      texts.push_back(line.substr(from, line.find('"', from) - from));
    }
    return texts;
  }

  plat::FakePlatform platform;
  TempFolder folder;

 private:
  std::string savedFolder_;
};
