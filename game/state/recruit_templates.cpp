// The recruit templates (the heroes, the ordinary mercenaries, the story mercenary 0 and the named
// recruit), the story mercenaries' templates and names, and the names a new hero may not take.
// Fields: class, reserved, attack, defence, speed, weapon template, arrow avoidance, attack type,
// skill I, skill II (negative = dormant, 0 = drawn at random), rarity weight.
#include "game/state/game_tables.h"

const RecruitTemplate g_recruitTemplates[kRecruitTemplateCount] = {
    {0, 0, 20, 13, 10, 5, 2, 0, 21, -25, 255},  // hero 0
    {0, 0, 15, 14, 14, 5, 3, 0, 21, -25, 255},  // hero 1
    {1, 0, 18, 10, 5, 1, -4, 0, 0, 0, 1},  // ordinary warrior
    {2, 0, 10, 10, 10, 2, 7, 0, 0, 0, 2},  // ordinary valkyrie
    {3, 0, 12, 2, 8, 31, -1, 1, 0, 0, 1},  // ordinary shooter
    {1, 0, 60, 30, 40, 21, 6, 0, 9, -13, 100},  // story mercenary 0
    {2, 0, 50, 60, 70, 26, 9, 0, -20, -1, 255},  // the named recruit "パディナ"
};

const RecruitTemplate g_storyTemplates[kStoryTemplateCount] = {
    {1, 0, 60, 30, 40, 11, 6, 0, 9, -17, 100},  // story mercenary 1
    {1, 0, 70, 40, 60, 21, 8, 0, 1, -24, 0},  // story mercenary 2
    {1, 0, 75, 45, 50, 11, 8, 0, 27, -22, 0},  // story mercenary 3
};

const char g_storyNames[kStoryNameCount][13] = {
    "\x83\x6F\x83\x58\x83\x65\x83\x42\x83\x89\x83\x93",  // バスティラン
    "\x83\x89\x83\x5A\x83\x63",  // ラセツ
#if KESTREL_GAME != 1
    "\x83\x8B\x83\x73\x83\x58",  // ルピス
    "\x83\x4E\x83\x44\x81\x5B\x83\x4B\x81\x5B",  // クゥーガー
#endif
};

const char g_namedRecruitName[13] = "\x83\x70\x83\x66\x83\x42\x83\x69";  // パディナ

const char g_reservedNames[kReservedNameCount][13] = {
    "\x83\x6F\x83\x58\x83\x65\x83\x42\x83\x89\x83\x93",  // バスティラン
    "\x83\x70\x83\x66\x83\x42\x83\x69",  // パディナ
    "\x83\x66\x83\x42\x83\x41\x83\x8D\x81\x5B\x83\x4F",  // ディアローグ
    "\x83\x89\x83\x5A\x83\x63",  // ラセツ
    "\x83\x8B\x83\x73\x83\x58",  // ルピス
    "\x83\x4E\x83\x44\x81\x5B\x83\x4B\x81\x5B",  // クゥーガー
};

const RecruitTemplate& StoryTemplate(int k) {
  if (k <= 0 || k > kStoryTemplateCount) return g_recruitTemplates[kStoryRecruitTemplate];
  return g_storyTemplates[k - 1];
}
