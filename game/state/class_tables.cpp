// Which class may use which weapon kind, and the class names.
#include "game/state/game_tables.h"

const u8 g_classWeaponMatrix[kWeaponKindCount] = {
    0x0f,  // kind 0: 0, 1, 2, 3
    0x00,  // kind 1: none
    0x08,  // kind 2: 0
    0x04,  // kind 3: 1
    0x02,  // kind 4: 2
    0x01,  // kind 5: 3
    0x00,  // kind 6: none
    0x07,  // kind 7: 1, 2, 3
    0x0b,  // kind 8: 0, 2, 3
    0x0d,  // kind 9: 0, 1, 3
    0x0e,  // kind 10: 0, 1, 2
};

const char g_classNames[kClassNameCount][17] = {
    "\x83\x58\x83\x73\x83\x8A\x83\x41\x83\x8B\x83\x69\x83\x43\x83\x67",  // スピリアルナイト
    "\x83\x45\x83\x48\x81\x5B\x83\x8A\x83\x41",  // ウォーリア
    "\x83\x94\x83\x40\x83\x8B\x83\x4C\x83\x8A\x81\x5B",  // ヴァルキリー
    "\x83\x56\x83\x85\x81\x5B\x83\x5E\x81\x5B",  // シューター
};

int CanClassUseWeaponKind(int unitClass, int kind) {
  if (unitClass < 0 || unitClass > 3 || kind < 0 || kind >= kWeaponKindCount) return 0;
  return (g_classWeaponMatrix[kind] >> (3 - unitClass)) & 1;
}
