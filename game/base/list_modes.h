// The list modes' own rows and actions: hire and dismiss, shop, sell, exchange and crest training,
// team and formation, the dungeon and ranking lists, the battle results and the records screen.
#pragma once

#include "engine/surface.h"
#include "engine/types.h"

// The lists' questions and notices stand in the message window at y 100; message 3 tells that the
// gold does not reach.
constexpr i32 kMessageY = 100;
constexpr u16 kNotEnoughGold = 3;

// A refusal: sound 18, the notice with its OK button, then the list's frame with the title; 0, or
// -1 when the program is closing.
int RefuseWithNotice(u16 message, u32 title);

// Hire and dismiss.
void DrawRecruitRows(const SurfaceDesc& surface);
int HireRecruit(i32 row);
int DismissUnit(i32 row);
// Leaves the base for the name entry in rename mode; 0 or -1.
int StartRenaming(i32 unitIndex);

// Shop, sell, exchange and crest training.
void DrawShopRows(const SurfaceDesc& surface);
void DrawArmouryRows(const SurfaceDesc& surface);
void DrawEquipRows(const SurfaceDesc& surface);
int BuyWeapon(i32 row);
int SellWeapon(i32 row);
int ExchangeWeapon(i32 row);
int BuyCrestTraining(i32 row);
void SortArmouryByPrice();
i32 CountShopWeapons();
i32 CountArmouryWeapons();
// Message-window draw callback of the buy and sell questions: the list window's popup weapon.
i32 DrawWeaponPopup(i32 counter);
// Half the price, rounded down.
i32 SellPrice(u16 price);
// The gold after adding the amount, at most 99999.
i32 AddGold(i32 gold, i32 amount);
// Leaving the equipment exchange (by any path) closes the holes its swaps left in the armoury.
void LeaveEquipmentExchange();

// Team and formation.
int ToggleTeamMember(i32 row);
i32 FilterUsableUnits();
i32 FilterTeamMembers();
i32 OpenFormation();
void DrawFormation(const SurfaceDesc& surface);
int ClickFormationRow(i32 row);
int ClickFormationCell(i32 cell);
int RightClickFormation(int onRow, i32 index);
int AutoOrganiseTeam(i32 team);
void DrawFormationHelp(const SurfaceDesc& surface);
// 1 when a member of the team carries no weapon.
int TeamHasUnarmedMember(i32 team);
int CreateFormationButtons();
void RemoveFormationButtons();

// Dungeon and ranking lists.
void DrawFloorRows(const SurfaceDesc& surface);
void DrawCaveRow(const SurfaceDesc& surface);
void DrawRankingRows(const SurfaceDesc& surface);
int EnterDungeon(i32 row);
int EnterCave(i32 row);
int ChallengeRival(i32 row);
// The rows of the ranking list (its 12 places) and of a dungeon's start-floor list.
i32 CountRankingRows();
i32 CountStartFloors(i32 dungeon);

// Battle results and the records screen.
int ShowBattleResults(i32 outcome);
int ShowRecordsScreen();
