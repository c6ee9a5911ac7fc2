// ktool ending --data DIR --roll Y --out OUT.png: one frame of the ending's staff roll, with the
// roll's top at y, drawn with the ending pictures of the data folder DIR, as a player would see it.
#include <optional>
#include <string>

#include "engine/paths.h"
#include "game/base/ending_scene.h"
#include "game/base/scene_loading.h"
#include "tools/ktool/commands.h"

int RenderEndingFrame(const Args& args) {
  std::optional<std::string> data, out;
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
    } else {
      throw UsageError("unknown option " + name);
    }
  }
  if (!data || !out) throw UsageError("--data and --out are required");
  g_programFolder = *data + "/";
  AttachToolScreen();
  if (LoadEndingImages() == -1) throw ToolError("the ending pictures cannot be loaded from " + *data);
  DrawStaffRollFrame(static_cast<i32>(y));
  WriteScreenPng(*out);
  return 0;
}
