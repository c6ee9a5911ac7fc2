// ktool COMMAND ARGS...: lists and extracts archives, describes pictures and draws their frames to
// PNG, packs and unpacks LZSS streams, checks, dumps and makes save files, generates floors and plays
// them. Exit status 0, 1 on a failure (with a message on standard error), 2 on a usage error.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/dialog_state.h"
#include "platform/system.h"
#include "tools/ktool/commands.h"

namespace {

const Command kCommands[] = {
    {"ls", "ARCHIVE", 1, ListArchive},
    {"cat", "ARCHIVE PATH", 2, CatArchiveFile},
    {"k12", "FILE", 1, DescribeK12},
    {"png", "FILE FRAME OUT.png", 3, FrameToPng},
    {"lzss pack", "", 0, LzssPack},
    {"lzss unpack", "SIZE", 1, LzssUnpack},
    {"save check", "FILE", 1, CheckSave},
    {"save dump", "FILE [--json]", -1, DumpSave},
    {"save new", "DIR --hero 0|1 --name NAME --slot 1|2|3 [--mercenaries N] [--turn T] [--phase P] [--team K] [--seed S]", -1, NewSave},
    {"floor", "--dungeon D --floor F [--seed S] [--arena RIVAL] --out FILE [--png OUT.png]", -1, GenerateFloorMap},
    {"sim", "--dungeon D --floor F [--seed S] --ticks N [--team K] [--check]", -1, SimulateFloors},
    {"frame", "--data DIR (--dungeon D --floor F | --arena RIVAL [--idle I]) [--seed S] [--team K] [--ticks N] [--minimap M] --out OUT.png", -1,
     RenderDungeonFrame},
    {"ending", "--data DIR [--roll Y | --play-time SECONDS (game I)] --out OUT.png", -1, RenderEndingFrame},
};

// Message boxes and the texts of the game's dialogs (nobody answers them) go to standard error. The clock is virtual: only sleeping advances it,
// so the game's timed waits and fades run through at once.
class ConsoleBackend : public plat::Backend {
 public:
  std::uint32_t NowMs() override { return now_; }
  void SleepMs(std::uint32_t ms) override { now_ += ms; }
  void PumpSystemEvents() override {}
  void WaitSystemEvent(int) override {}
  bool CreateGameWindow(const plat::WindowSpec&) override { return false; }
  void DestroyGameWindow() override {}
  bool HasGameWindow() override { return false; }
  void SetGameFullscreen(bool) override {}
  bool IsGameFullscreen() override { return false; }
  bool ResizeGameClient(int, int) override { return false; }
  void GetGameClientSize(int* w, int* h) override { *w = *h = 0; }
  void GetScreenSize(int* w, int* h) override { *w = *h = 0; }
  void PresentFrame8(const std::uint8_t*, int, int, int, const plat::Rgb*, float) override {}
  void GetCursorClientPos(int* x, int* y) override { *x = *y = 0; }
  plat::BoxAnswer ShowMessageBox(int, const std::string& text, const std::string&) override {
    std::fprintf(stderr, "ktool: %s\n", text.c_str());
    return plat::BoxAnswer::Ok;
  }
  void RunModalDialog(plat::DialogHandle dialog, const plat::DialogProc& procedure) override {
    plat::SendInitEvent(dialog, procedure);
    if (const std::shared_ptr<plat::DialogState> state = plat::FindDialog(dialog)) {
      std::lock_guard<std::mutex> lock(state->mutex);
      for (const plat::ControlState& control : state->controls) {
        const bool text = control.kind == plat::ControlKind::Static || control.kind == plat::ControlKind::CentredStatic;
        if (text && !control.text.empty()) std::fprintf(stderr, "ktool: %s\n", control.text.c_str());
      }
    }
    plat::ForceEndDialog(dialog);
  }

 private:
  std::uint32_t now_ = 0;
};

// The shape of save dump's output, for scripts and tests that read it.
constexpr const char* kSaveDumpShape =
    "save dump prints every record group of a save; --json prints the same as one JSON object:\n"
    "  {\"slot\": 1..3, \"playerTeam\", \"options\",\n"
    "   \"progress\": {\"inUse\", \"place\" (ranking place), \"turn\", \"phase\", \"gold\", \"depthTotal\",\n"
    "                \"totalForce\", \"lootCount\", \"lootBag\": [WEAPON + \"index\"], \"areaState\": [4],\n"
    "                \"rankingBattle\", \"trades\", \"crestRecipes\", \"playSeconds\", \"flags\", \"musicTrack\"},\n"
    "   \"units\": [named units only: {\"index\", \"name\", \"class\", \"personality\", \"level\" (as shown,\n"
    "              1..), \"exp\", \"hp\", \"state\", \"team\" (-1 none), \"force\", \"baseAttack\", \"baseDefence\",\n"
    "              \"baseSpeed\", \"totalAttack\", \"totalHit\", \"totalDefence\", \"totalSpeed\", \"crest\",\n"
    "              \"attackType\", \"skill1\", \"skill2\", \"price\", \"battles\", \"knockouts\", \"kills\",\n"
    "              \"uniqueId\", \"weapon\": WEAPON}],\n"
    "   \"armoury\": [WEAPON + \"place\"], \"shop\": [WEAPON + \"index\"],\n"
    "   \"recruits\": [{\"index\", \"name\", \"class\", \"personality\", \"attack\", \"defence\", \"speed\",\n"
    "                 \"weaponTemplate\", \"arrowAvoid\", \"attackType\", \"skill1\", \"skill2\", \"price\"}],\n"
    "   \"teams\": [16 x {\"index\", \"mode\", \"side\", \"order\", \"members\": [16 unit indexes], \"force\"}],\n"
    "   \"dungeon\": {\"caveProgress\": {\"deepestFloor\", \"expeditions\", \"leftStanding\", \"returns\"},\n"
    "               \"areaProgress\": [3 x {\"index\", \"deepestOpened\", \"visits\": [24], \"clears\": [24], \"returns\"}],\n"
    "               \"treasureState\": [4 x {\"dungeon\", \"kind\": [24], \"counter\": [24]}],\n"
    "               \"map\": {\"cellsWithTerrain\", \"unseenCells\", \"occupiedCells\"}, \"exploredCells\": [3],\n"
    "               \"dungeonState\": {\"dungeon\", \"floor\", \"keyX\": [4], \"keyY\": [4], \"minimapMode\",\n"
    "                                \"viewFlags\", \"enemiesLeft\", \"floorTicks\"}},\n"
    "   \"rivals\": [{\"index\", \"fights\", \"wins\"}: records 0..10, and later ones that are not zero]}\n"
    "  WEAPON: {\"name\" (empty: none), \"kind\", \"attack\", \"hit\", \"effect\", \"power\", \"price\", \"uniqueId\",\n"
    "           \"dropTemplate\"}; lists of weapons, units and recruits hold only the named ones.\n"
    "  Texts are UTF-8; the other values are the records' numbers.\n";

// Each ktool binary carries one game's code: ktool game II's, ktool1 game I's. "--game N" anywhere
// after the command chooses the game; a command for the other game runs in the other binary, which
// lies beside this one.
#if KESTREL_GAME == 1
constexpr const char* kOwnGame = "1";
constexpr const char* kOtherGame = "2";
constexpr const char* kOtherTool = "ktool";
#else
constexpr const char* kOwnGame = "2";
constexpr const char* kOtherGame = "1";
constexpr const char* kOtherTool = "ktool1";
#endif

int Usage() {
  std::fprintf(stderr, "usage:\n");
  for (const Command& c : kCommands) std::fprintf(stderr, "  ktool %s %s\n", c.words, c.usage);
  std::fprintf(stderr, "  any command takes --game 1|2: game I's or game II's code (default %s)\n", kOwnGame);
  std::fprintf(stderr, "\n%s", kSaveDumpShape);
  return 2;
}

// The number of leading arguments that spell the command's words, or 0.
int MatchWords(const Command& c, int argc, char** argv) {
  int n = 0;
  const char* words = c.words;
  while (*words) {
    const char* end = std::strchr(words, ' ');
    const std::size_t length = end ? static_cast<std::size_t>(end - words) : std::strlen(words);
    if (1 + n >= argc || std::string(argv[1 + n]) != std::string(words, length)) return 0;
    ++n;
    words += length + (end ? 1 : 0);
  }
  return n;
}

// Takes "--game N" out of the arguments. For this binary's game the rest runs here (answers -1);
// for the other game the other binary runs in place of this process, and 1 is answered only when it
// could not be started; 2 for a usage error.
int ChooseGame(std::vector<char*>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (std::strcmp(args[i], "--game") != 0) continue;
    if (i + 1 >= args.size()) return Usage();
    const std::string game = args[i + 1];
    if (game == kOwnGame) {
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      return -1;
    }
    if (game != kOtherGame) return Usage();
    std::vector<std::string> other(args.begin(), args.end());
    other[0] = kOtherTool;
    plat::RunSiblingProgram(kOtherTool, other);
    std::fprintf(stderr, "ktool: %s cannot be started beside this program\n", kOtherTool);
    return 1;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  ConsoleBackend backend;
  plat::SetBackend(&backend);
  std::vector<char*> args(argv, argv + argc);
  if (const int chosen = ChooseGame(args); chosen != -1) return chosen;
  argc = static_cast<int>(args.size());
  argv = args.data();
  for (const Command& c : kCommands) {
    const int words = MatchWords(c, argc, argv);
    if (words == 0) continue;
    if (c.argumentCount >= 0 && argc - 1 - words != c.argumentCount) return Usage();
    try {
      return c.run(Args(argv + 1 + words, argv + argc));
    } catch (const UsageError& e) {
      std::fprintf(stderr, "ktool: %s\n", e.what());
      return Usage();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "ktool: %s\n", e.what());
      return 1;
    }
  }
  return Usage();
}
