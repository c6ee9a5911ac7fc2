// Key codes the game works with. The values follow the classic PC virtual-key numbering, which the
// game's key maps and saved key tests are written against; letters and digits are their ASCII codes.
#pragma once

namespace plat {

enum Key : int {
  kKeyNone = 0,
  kKeyLButton = 0x01,
  kKeyRButton = 0x02,
  kKeyBackspace = 0x08,
  kKeyTab = 0x09,
  kKeyEnter = 0x0D,
  kKeyShift = 0x10,
  kKeyCtrl = 0x11,
  kKeyAlt = 0x12,
  kKeyEsc = 0x1B,
  kKeySpace = 0x20,
  kKeyPageUp = 0x21,
  kKeyPageDown = 0x22,
  kKeyEnd = 0x23,
  kKeyHome = 0x24,
  kKeyLeft = 0x25,
  kKeyUp = 0x26,
  kKeyRight = 0x27,
  kKeyDown = 0x28,
  kKeyInsert = 0x2D,
  kKeyDelete = 0x2E,
  kKey0 = 0x30,  // '0'..'9' are 0x30..0x39
  kKeyA = 0x41,  // 'A'..'Z' are 0x41..0x5A
  kKeyNumpad0 = 0x60,  // numpad 0..9 are 0x60..0x69
  kKeyF1 = 0x70,       // F1..F12 are 0x70..0x7B
  kKeyF10 = 0x79,
  kKeyF12 = 0x7B,
};

constexpr int kKeyCount = 256;

}  // namespace plat
