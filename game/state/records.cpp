/*
 * Defines the global records; g_lootBag is bound to the loot bag inside g_progress, so both names
 * reach the same storage.
 */
#include "game/state/records.h"

UnitRecord g_units[kUnitCount];
GameProgress g_progress;
WeaponRecord (&g_lootBag)[kLootBagSize] = g_progress.lootBag;
RecruitRecord g_recruits[kRecruitCount];
u8 g_options;
WeaponRecord g_shopWeapons[kShopWeaponCount];
TeamRecord g_teams[kTeamCount];
WeaponRecord g_armoury[kArmouryPlaces];
i8 g_playerTeam;
char g_stamp[17] = "KESTREL-STAMP";
u32 g_playTimeAnchor;
