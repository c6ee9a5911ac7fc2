/*
 * Keeps the options byte in g_options and on disk, falling back to the default and rewriting the
 * file when reading fails.
 */
#include "game/state/options_file.h"

#include "engine/file.h"
#include "engine/paths.h"
#include "game/state/records.h"
#include "game/state/replace_file.h"
#include "game/state/save_failure.h"

namespace {

constexpr const char* kOptionsName = "k_opt.sys";
constexpr u8 kDefaultOptions = 3;

}  // namespace

u8 LoadOptions() {
  File file;
  u8 byte = 0;
  u32 moved = 0;
  // A failed open, a failed read or a short read all take the default path.
  if (file.Open(MakeDataPath(kOptionsName), 2) != 0 || file.Read(&byte, 1, &moved) != 1 || moved != 1) {
    file.Close();
    SaveOptions(kDefaultOptions);
    return g_options;
  }
  g_options = byte;
  return g_options;
}

void SaveOptions(u8 options) {
  g_options = options;
  if (ReplaceFile(MakeDataPath(kOptionsName), {{&options, 1}}) != 0) ShowSaveFailure();
}
