#include "tools/datakit/dungeon_controls.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/datakit/kit_text.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kInk = 16;  // the black of a cleared screen, for the shadows
// The message picture covers the window above its button row; the window's frame is 8 pixels wide.
constexpr int kWidth = 400;
constexpr int kHeight = 170;
constexpr int kLeft = 18;
constexpr int kRight = kWidth - 18;
constexpr int kTitleBaseline = 25;
constexpr int kFirstBaseline = 46;
constexpr int kLineStep = 16;

struct ControlLine {
  const char* keys;
  const char* what;
};

// What the floor does with each key and click. The last line, the gate's, is each game's own.
const ControlLine kControls[] = {
    {"テンキー・矢印キー", "移動。敵に向かって進むと攻撃"},
    {"左ボタン", "押している間、ポインタの方へ移動"},
    {"右ボタン", "押している間、全員がポインタを向く"},
    {"スペース・ホイール", "チームの作戦を切り替える"},
    {"Tab", "地図の大きさを切り替える"},
    {"Ctrl／Shift", "押している間、一時停止／早送り"},
    {"仲間の欄を指す", "能力。右ボタンかCtrlで技能も"},
};
const ControlLine kGateGameOne = {"ゲート", "街へ帰還。制覇後はスペースでも"};
const ControlLine kGateGameTwo = {"ゲート", "帰還か次の階へ。制覇後はスペースでも"};

// Draws a text that must end by kRight: a line that would be cut stops the kit instead.
void Put(KitFrame& f, const std::string& text, int x, int baseline, const TextStyle& style) {
  if (x + MeasureKitText(text, style) > kRight) throw std::runtime_error("the controls line \"" + text + "\" is cut");
  DrawKitText(f, text, x, baseline, style);
}

}  // namespace

KitFrame DungeonControlsFrame(KitGame game) {
  KitFrame f(kWidth, kHeight);
  const TextStyle title{16, kRampYellow, 10, 15, kInk};
  const TextStyle note{12, kRampGrey, 9, 14, kInk};
  const TextStyle keys{13, kRampYellow, 9, 15, kInk};
  const TextStyle what{13, kRampGrey, 10, 15, kInk};
  const int afterTitle = DrawKitText(f, "操作の説明", kLeft, kTitleBaseline, title);
  Put(f, "（F1でいつでも見られます）", afterTitle + 6, kTitleBaseline, note);

  std::vector<ControlLine> lines(std::begin(kControls), std::end(kControls));
  lines.push_back(game == kKitGameOne ? kGateGameOne : kGateGameTwo);
  int keyWidth = 0;
  for (const ControlLine& line : lines) keyWidth = std::max(keyWidth, MeasureKitText(line.keys, keys));
  int baseline = kFirstBaseline;
  for (const ControlLine& line : lines) {
    Put(f, line.keys, kLeft, baseline, keys);
    Put(f, line.what, kLeft + keyWidth + 10, baseline, what);
    baseline += kLineStep;
  }
  if (baseline - kLineStep + 4 > kHeight - 2) throw std::runtime_error("the controls do not fit the message window");
  return f;
}
