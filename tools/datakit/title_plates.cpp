#include "tools/datakit/title_plates.h"

#include <string>

#include "tools/datakit/kit_draw.h"

namespace {

constexpr int kPlateWidth = 430;  // where the card draws the first digit
constexpr int kPlateHeight = 64;
constexpr int kDigitWidth = 32;
constexpr int kNameBaseline = 46;
constexpr int kMarkBaseline = 50;

}  // namespace

KitFrame KitTitlePlate(std::string_view name, bool withFloor, const KitPlateLook& look) {
  KitFrame f(kPlateWidth, kPlateHeight);
  if (name.empty()) return f;
  KitFillRect(f, 40, 56, 360, 2, look.ruleColour);
  // A long name takes a smaller size, so that it ends clear of the "B".
  TextStyle style = look.name;
  while (style.pixelSize > 16 && kPlateNameX + MeasureKitText(name, style) > kPlateMarkX - 8) style.pixelSize -= 2;
  DrawKitText(f, name, kPlateNameX, kNameBaseline, style);
  if (withFloor) DrawKitText(f, "B", kPlateMarkX, kMarkBaseline, look.floorMark);
  return f;
}

KitFrame KitTitleDigit(int digit, const KitPlateLook& look) {
  KitFrame f(kDigitWidth, kPlateHeight);
  DrawKitTextCentred(f, std::to_string(digit), kDigitWidth / 2, kMarkBaseline, look.floorMark);
  return f;
}
