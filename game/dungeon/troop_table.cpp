// The rivals' troops in ranking battles; rows 10 and up take per-rival overrides.
#include "game/dungeon/monster_templates.h"

// name, leader tactic, follower tactic, reserved, attack, defence, speed, hit %, arrow avoidance,
// attack type, skill I, skill II, weapon effect, crest, drop template
const MonsterTemplate g_troopTemplates[kTroopTemplateCount] = {
    {},  // 0: none
    {"\x83\x58\x83\x73\x83\x8A\x83\x41\x83\x8B\x83\x69\x83\x43\x83\x67", 0x0a, 0x01, 0, 45, 13, 10, 70, 6, 0, 0, 0, 0, 0, 7},  // 1 スピリアルナイト
    {"\x83\x58\x83\x73\x83\x8A\x83\x41\x83\x8B\x83\x69\x83\x43\x83\x67", 0x0a, 0x01, 0, 40, 14, 14, 70, 6, 0, 0, 0, 0, 0, 8},  // 2 スピリアルナイト
    {"\x83\x45\x83\x48\x81\x5B\x83\x8A\x83\x41", 0x07, 0x01, 0, 48, 10, 5, 65, -4, 0, 0, 0, 0, 0, 15},  // 3 ウォーリア
    {"\x83\x94\x83\x40\x83\x8B\x83\x4C\x83\x8A\x81\x5B", 0x06, 0x00, 0, 20, 10, 10, 80, 7, 0, 0, 0, 0, 0, 24},  // 4 ヴァルキリー
    {"\x83\x56\x83\x85\x81\x5B\x83\x5E\x81\x5B", 0x0a, 0x00, 0, 32, 2, 8, 55, -1, 1, 0, 0, 0, 0, 32},  // 5 シューター
    {"\x83\x45\x83\x48\x81\x5B\x83\x8A\x83\x41", 0x07, 0x01, 0, 58, 10, 5, 65, -3, 0, 0, 0, 0, 0, 5},  // 6 ウォーリア
    {"\x83\x45\x83\x48\x81\x5B\x83\x8A\x83\x41", 0x07, 0x01, 0, 58, 10, 5, 65, -3, 0, 0, 0, 0, 0, 5},  // 7 ウォーリア
    {"\x83\x94\x83\x40\x83\x8B\x83\x4C\x83\x8A\x81\x5B", 0x06, 0x00, 0, 30, 10, 10, 80, 4, 0, 0, 0, 0, 0, 5},  // 8 ヴァルキリー
    {"\x83\x66\x83\x6F\x83\x62\x83\x4F", 0x07, 0x01, 0, 10, 10, 10, 60, 4, 0, 0, 0, 0, 0, 5},  // 9 デバッグ
    {"\x83\x45\x83\x48\x81\x5B\x83\x8A\x83\x41", 0x07, 0x01, 0, 48, 10, 5, 65, -4, 0, 0, 0, 0, 0, 15},  // 10 ウォーリア
    {"\x83\x94\x83\x40\x83\x8B\x83\x4C\x83\x8A\x81\x5B", 0x07, 0x00, 0, 20, 10, 10, 80, 7, 0, 0, 0, 0, 0, 24},  // 11 ヴァルキリー
    {"\x83\x56\x83\x85\x81\x5B\x83\x5E\x81\x5B", 0x0a, 0x00, 0, 32, 2, 8, 55, -1, 1, 0, 0, 0, 0, 32},  // 12 シューター
};
