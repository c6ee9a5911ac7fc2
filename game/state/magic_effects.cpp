// The weapons' magic effects, by id: name, rarity weight of a random effect, maximum power.
#include "game/state/game_tables.h"

// Indexed by WeaponRecord::effect; entry 0 is the none entry with a blank name. RollRarity never
// picks weight 255 and always picks weight 0, and a maxPower of 0 means the effect carries no
// power. The \? escape in entry 23 keeps its three question marks from forming a trigraph.
const MagicEffectEntry g_magicEffects[kMagicEffectCount] = {
    {" ", 255, 0},  //  0
    {"Attack+", 0, 9},  //  1
    {"Attack Hit%+", 0, 12},  //  2
    {"Defense+", 1, 9},  //  3
    {"ADD damage=", 10, 9},  //  4
    {"Minimum damage=", 5, 9},  //  5
    {"Speed+", 0, 9},  //  6
    {"Treasure position", 0, 0},  //  7
    {"M-Circle position", 0, 0},  //  8
    {"Enemy position", 0, 0},  //  9
    {"Enemy force", 0, 0},  // 10
    {"Orb break", 255, 0},  // 11
    {"Death", 255, 0},  // 12
    {"Poison", 5, 0},  // 13
    {"Darkness", 254, 0},  // 14
    {"Vampire", 190, 0},  // 15
    {"Lightning", 254, 0},  // 16
    {"Blast of wind", 0, 0},  // 17
    {"Motion of future", 250, 0},  // 18
    {"Dragon Kill", 250, 0},  // 19
    {"Hurricane", 2, 0},  // 20
    {"Hell claws", 255, 0},  // 21
    {"Cross fire", 255, 0},  // 22
    {"?\??", 255, 0},  // 23
};
