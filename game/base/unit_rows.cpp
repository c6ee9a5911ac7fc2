// The rows of the unit lists and the crest-training list.
#include <string>

#include "engine/ck12.h"
#include "game/base/base_scene.h"
#include "game/base/force_max.h"
#include "game/base/list_window.h"
#include "game/base/row_widgets.h"
#include "game/base/text_widgets.h"
#include "game/state/records.h"
#include "game/state/unit_slots.h"
#include "game/state/unit_stats.h"

namespace {

constexpr int kEmptyUnitListFrame = 130;
constexpr int kRecipeHeaderFrame = 245;

// Column set 0 shows crest, force and the force-max icon. Set 1 shows both skills and personality,
// and set 2 shows the weapon line. Any other set, such as 3, shows only the name.
void DrawUnitColumns(const SurfaceDesc& s, i32 y, const UnitRecord& unit) {
  switch (g_listWindow.columnSet) {
    case 0:
      DrawCrest(s, 250, y, unit.crest, 0);
      DrawForceBrief(s, 302, y, &unit, 1, 0);
      if (IsForceMax(unit)) g_sceneImage.DrawClipped(s, s, 542, y - 1, kForceMaxFrame);
      break;
    case 1:
      DrawSkillName(s, 248, y, unit.skill1, 0);
      DrawSkillName(s, 376, y, GetShownSecondSkill(&unit), 0);
      DrawPersonalityIcon(s, 496, y, &unit);
      break;
    case 2:
      DrawWeaponLine(s, 248, y, &unit.weapon);
      break;
    default:
      break;
  }
}

// One recipe row: the first recipe, then the second and third when their crests were fused on.
struct RecipeRow {
  // The row is drawn only when the fused bits share at least one bit with this mask.
  u16 anyOf;
  i32 first;
  u16 secondBit;
  i32 second;
  u16 thirdBit;
  i32 third;
};

constexpr RecipeRow kRecipeRows[] = {
    {0x1442, 1, 0x400, 10, 0x1000, 12},
    {0x08A4, 2, 0x80, 7, 0x800, 11},
    {0x4108, 3, 0x100, 8, 0x4000, 14},
    {0x2210, 4, 0x200, 9, 0x2000, 13},
};

// A fused value of 0 or 1 draws nothing, not even the header. Rows stack down from y 260 in steps
// of 25, and skipped rows leave no gap.
void DrawRecipes(const SurfaceDesc& s) {
  const u16 fused = g_progress.crestRecipes;
  if (fused <= 1) return;
  g_sceneImage.DrawClipped(s, s, 97, 228, kRecipeHeaderFrame);
  i32 y = 260;
  for (const RecipeRow& row : kRecipeRows) {
    if ((fused & row.anyOf) == 0) continue;
    DrawCrestRecipe(s, 188, y, row.first);
    const bool second = (fused & row.secondBit) != 0;
    if (second) DrawCrestRecipe(s, 316, y, row.second);
    // When the second recipe is missing, the third moves into the second's column at x 316.
    if (fused & row.thirdBit) DrawCrestRecipe(s, second ? 444 : 316, y, row.third);
    y += 25;
  }
}

}  // namespace

// Step 2 draws nothing. Otherwise up to 12 rows are drawn from the page's first entry, stopping at
// the first empty entry. If the page has no first unit, the empty-list notice is shown instead.
void DrawUnitRows(const SurfaceDesc& s) {
  const ListWindowState& w = g_listWindow;
  if (w.step == 2) return;
  const i32 first = ShownPageFirstEntry();
  if (SortedListUnit(first) == nullptr) {
    DrawEmptyListNotice(s, kEmptyUnitListFrame);
    return;
  }
  for (i32 r = 0; r < 12; ++r) {
    const UnitRecord* unit = SortedListUnit(first + r);
    if (unit == nullptr) break;
    const i32 y = kFirstRowY + kRowHeight * r;
    DrawTeamMarker(s, y, GetUnitIndex(unit), w.listMode == LIST_TEAM);
    const std::string name(FieldText(unit->name));
    DrawClassIconAndName(s, 120, y, unit->unitClass, name.c_str());
    DrawUnitColumns(s, y, *unit);
  }
}

void DrawCrestTrainingRows(const SurfaceDesc& s) {
  const ListWindowState& w = g_listWindow;
  // Steps 1 and 2 show the unit list, and for step 2 DrawUnitRows itself draws nothing.
  if (w.step == 1 || w.step == 2) {
    DrawUnitRows(s);
    return;
  }
  // The price column sits at x 592 unless keyboardPosition is 255, in which case it sits at x 600.
  const i32 priceX = w.keyboardPosition != 255 ? 592 : 600;
  // Crests 1 to 6 fill rows 0 to 5, each with the same training price.
  for (i32 c = 1; c <= 6; ++c) {
    const i32 y = kFirstRowY + kRowHeight * (c - 1);
    DrawCrest(s, 99, y, c, 1);
    DrawPriceValue(s, priceX, y, kCrestTrainingPrice, 1);
  }
  DrawRecipes(s);
}
