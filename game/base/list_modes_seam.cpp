// Stand-ins until each list mode's contents are built: the lists are empty and their actions do
// nothing; counts come from the records.
#include "game/base/list_modes.h"

#include "game/state/armoury.h"
#include "game/state/records.h"

void DrawRecruitRows(const SurfaceDesc&) {}
int HireRecruit(i32) { return 0; }
int DismissUnit(i32) { return 0; }
int StartRenaming(i32) { return 0; }

void DrawShopRows(const SurfaceDesc&) {}
void DrawArmouryRows(const SurfaceDesc&) {}
void DrawEquipRows(const SurfaceDesc&) {}
int BuyWeapon(i32) { return 0; }
int SellWeapon(i32) { return 0; }
int ExchangeWeapon(i32) { return 0; }
int BuyCrestTraining(i32) { return 0; }
void SortArmouryByPrice() {}
i32 CountShopWeapons() {
  i32 n = 0;
  while (n < 12 && g_shopWeapons[n].name[0] != 0) ++n;
  return n;
}
i32 CountArmouryWeapons() { return CountArmoury(); }

int ToggleTeamMember(i32) { return 0; }
i32 FilterUsableUnits() { return 0; }
i32 FilterTeamMembers() { return 0; }
i32 OpenFormation() { return 0; }
void DrawFormation(const SurfaceDesc&) {}
int ClickFormationRow(i32) { return 0; }
int ClickFormationCell(i32) { return 0; }
int RightClickFormation(int, i32) { return 0; }
int AutoOrganiseTeam(i32) { return 0; }
int TeamHasUnarmedMember(i32 team) {
  if (team < 0 || team >= kTeamCount) return 0;
  for (int u = 1; u <= 37; ++u) {
    if (g_units[u].name[0] != 0 && g_units[u].team == team && g_units[u].weapon.name[0] == 0) return 1;
  }
  return 0;
}
void RemoveFormationButtons() {}


int ShowRecordsScreen() { return 0; }
