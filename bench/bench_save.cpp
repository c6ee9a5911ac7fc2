// Saving and loading a full game (records, packing, scrambling, checks and the files) beside the
// LZSS packing and unpacking of the same image alone.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/lzss.h"
#include "engine/paths.h"
#include "engine/strings.h"
#include "game/state/new_game.h"
#include "game/state/recruits.h"
#include "game/state/records.h"
#include "game/state/save_game.h"
#include "game/state/save_image.h"
#include "game/state/shop.h"

namespace {

// A company of a game well under way: 35 mercenaries, a full armoury and a floor map in use.
void MakeCompany() {
  ResetGameState(0);
  CreateHero(Cp932("ハヤテ"), 0);
  RefreshShopStock();
  // Hired slots take recruit i modulo kRecruitCount, so recruits repeat once the slots outnumber
  // them.
  for (int i = kFirstHiredUnit; i <= kLastPlayerUnit; ++i) CreateUnitFromRecruit(i, g_recruits[i % kRecruitCount]);
  for (int place = 0; place < kArmouryPlaces; ++place) g_armoury[place] = g_shopWeapons[place % kShopWeaponCount];
  std::mt19937 gen(1);
  for (int cell = 0; cell < kMapCells; ++cell) {
    MapCell& c = g_map[cell];
    // cell/128 is the row, so the height rises by one every 20 rows; row 45 gets 2.
    c.height = static_cast<i8>(cell / 128 / 20);
    // Terrain is 1, except every fifth cell, which gets 1 to 9; darkness is 0 to 16; about one
    // cell in eight is flagged.
    c.terrain = static_cast<u8>(1 + (cell % 5 == 0 ? gen() % 9 : 0));
    c.darkness = static_cast<u8>(gen() % 17);
    c.flags = static_cast<u8>(gen() % 8 == 0 ? 0x01 : 0);
  }
}

class SaveFolder {
 public:
  SaveFolder() {
    // A random suffix gives each run its own folder. g_programFolder points there, so saves and
    // loads use it.
    path_ = std::filesystem::temp_directory_path() / ("kestrel_bench_" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(path_);
    g_programFolder = path_.string() + "/";
  }
  ~SaveFolder() {
    // The error_code overload keeps cleanup from throwing in the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::filesystem::path path_;
};

void BM_SaveGame(benchmark::State& state) {
  SaveFolder folder;
  MakeCompany();
  for (auto _ : state) {
    if (SaveGame(0) != 0) state.SkipWithError("save failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveImageSize);
}
BENCHMARK(BM_SaveGame);

void BM_LoadGame(benchmark::State& state) {
  SaveFolder folder;
  MakeCompany();
  // One save before the loop gives LoadGame a file to read.
  if (SaveGame(0) != 0) state.SkipWithError("save failed");
  for (auto _ : state) {
    if (LoadGame(0) != 0) state.SkipWithError("load failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveImageSize);
}
BENCHMARK(BM_LoadGame);

void BM_SaveImagePack(benchmark::State& state) {
  MakeCompany();
  std::unique_ptr<SaveImage> image(new SaveImage);
  BuildSaveImage(image.get());
  std::vector<u8> packed(LzssPackedBound(kSaveImageSize));
  u32 n = 0;
  for (auto _ : state) {
    // Packs the SaveImage object's own bytes, kSaveImageSize of them.
    n = LzssCompress(kSaveImageSize, reinterpret_cast<const u8*>(image.get()), packed.data());
    benchmark::DoNotOptimize(packed.data());
  }
  state.counters["packed_bytes"] = n;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveImageSize);
}
BENCHMARK(BM_SaveImagePack);

void BM_SaveImageUnpack(benchmark::State& state) {
  MakeCompany();
  std::unique_ptr<SaveImage> image(new SaveImage);
  BuildSaveImage(image.get());
  std::vector<u8> packed(LzssPackedBound(kSaveImageSize));
  // Trimmed to the packed length, as in the LZSS benchmark.
  packed.resize(LzssCompress(kSaveImageSize, reinterpret_cast<const u8*>(image.get()), packed.data()));
  std::vector<u8> out(kSaveImageSize);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        LzssDecompress(static_cast<u32>(packed.size()), packed.data(), out.data(), kSaveImageSize));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kSaveImageSize);
}
BENCHMARK(BM_SaveImageUnpack);

}  // namespace
