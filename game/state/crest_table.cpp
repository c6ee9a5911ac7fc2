// The crests: names (15 for any unknown crest) and fusion, indexed by the unit's current crest:
// trained with the required crest, the unit's crest turns into the next.
#include "game/state/game_tables.h"

const char g_crestNames[kCrestNameCount][9] = {
    "\x96\xB3\x82\xB5",  //  0 無し
    "\x8E\x9E\x82\xCC\x96\xE4\x8F\xCD",  //  1 時の紋章
    "\x8C\xF5\x82\xCC\x96\xE4\x8F\xCD",  //  2 光の紋章
    "\x88\xC5\x82\xCC\x96\xE4\x8F\xCD",  //  3 闇の紋章
    "\x92\x6E\x82\xCC\x96\xE4\x8F\xCD",  //  4 地の紋章
    "\x90\x85\x82\xCC\x96\xE4\x8F\xCD",  //  5 水の紋章
    "\x96\xB3\x82\xCC\x96\xE4\x8F\xCD",  //  6 無の紋章
    "\x97\x8B\x82\xCC\x96\xE4\x8F\xCD",  //  7 雷の紋章
    "\x90\xAF\x82\xCC\x96\xE4\x8F\xCD",  //  8 星の紋章
    "\x8A\x43\x82\xCC\x96\xE4\x8F\xCD",  //  9 海の紋章
    "\x8E\x80\x82\xCC\x96\xE4\x8F\xCD",  // 10 死の紋章
    "\x90\x5F\x82\xCC\x96\xE4\x8F\xCD",  // 11 神の紋章
    "\x96\x82\x82\xCC\x96\xE4\x8F\xCD",  // 12 魔の紋章
    "\x96\xBD\x82\xCC\x96\xE4\x8F\xCD",  // 13 命の紋章
    "\x96\xC5\x82\xCC\x96\xE4\x8F\xCD",  // 14 滅の紋章
    "\x81\x48\x81\x48\x81\x48",  // 15 ？？？
};

const CrestFusion g_crestFusion[kCrestCount] = {
    {0, 0},  //  0
    {6, 10},  //  1
    {5, 7},  //  2
    {4, 8},  //  3
    {5, 9},  //  4
    {2, 7},  //  5
    {1, 10},  //  6
    {1, 11},  //  7
    {1, 14},  //  8
    {2, 13},  //  9
    {3, 12},  // 10
    {6, 6},  // 11
    {2, 4},  // 12
    {4, 3},  // 13
    {5, 2},  // 14
};
