// ktool ending --data DIR --roll Y --out OUT.png: one frame of the ending's staff roll, with the
// roll's top at y, drawn with the ending pictures of the data folder DIR, as a player would see it.
// ktool1 (game I) also takes --play-time SECONDS in place of --roll: the last picture with that play
// time written under it.
#include <optional>
#include <string>

#include "engine/paths.h"
#include "engine/text_draw.h"
#include "game/base/ending_scene.h"
#include "game/scene/scene_loading.h"
#include "game/state/records.h"
#include "tools/ktool/commands.h"

int RenderEndingFrame(const Args& args) {
  std::optional<std::string> data, out;
#if KESTREL_GAME == 1
  std::optional<long> playTime;
#endif
  long y = kStaffRollTop;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
    const std::string& value = args[++i];
    if (name == "--data") {
      data = value;
    } else if (name == "--out") {
      out = value;
    } else if (name == "--roll") {
      y = ParseNumber(name, value, -32000, 480);
#if KESTREL_GAME == 1
    } else if (name == "--play-time") {
      playTime = ParseNumber(name, value, 0, 4294967295L);
#endif
    } else {
      throw UsageError("unknown option " + name);
    }
  }
  if (!data || !out) throw UsageError("--data and --out are required");
  g_programFolder = *data + "/";
  AttachToolScreen();
  if (LoadEndingImages() == -1) throw ToolError("the ending pictures cannot be loaded from " + *data);
#if KESTREL_GAME == 1
  if (playTime) {
    g_progress.playSeconds = static_cast<u32>(*playTime);
    g_playTimeAnchor = 0;  // the first update only sets the anchor: the time shown is the one given
    if (MeasureAllFonts() == -1) throw ToolError("the fonts cannot be measured");
    if (ShowEndingPlayTime() == -1) throw ToolError("the last picture cannot be shown");
    WriteScreenPng(*out);
    return 0;
  }
#endif
  DrawStaffRollFrame(static_cast<i32>(y));
  WriteScreenPng(*out);
  return 0;
}
