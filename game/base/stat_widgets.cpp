// The number widgets: FORCE lines, hit, sums, percentages, HP and prices.
#include "engine/text_draw.h"
#include "game/base/text_widgets.h"
#include "game/state/records.h"
#include "game/state/unit_slots.h"

namespace {

// These number widgets each take the row's top y. Num and Sym draw digits and ASCII text 5 px
// lower and return the x after what they drew, so every widget threads x through a chain of these
// calls and returns the final x to its caller. The digit variant goes to DrawNumber unchanged, and
// a unit widget given a null unit draws nothing and returns x as given.
i32 Num(const SurfaceDesc& s, i32 x, i32 y, i32 value, int variant) { return DrawNumber(s, x, y + 5, value, variant, 0, 0); }
i32 Sym(const SurfaceDesc& s, i32 x, i32 y, const char* text) { return DrawAsciiText(s, x, y + 5, text, 0); }

// "(a:b:c)" in digit variant 0.
i32 ThreeInBrackets(const SurfaceDesc& s, i32 x, i32 y, i32 a, i32 b, i32 c) {
  x = Sym(s, x, y, "(");
  x = Num(s, x, y, a, 0);
  x = Sym(s, x, y, ":");
  x = Num(s, x, y, b, 0);
  x = Sym(s, x, y, ":");
  x = Num(s, x, y, c, 0);
  return Sym(s, x, y, ")");
}

// base "+" bonus, the bonus in digit variant 2.
i32 BasePlusBonus(const SurfaceDesc& s, i32 x, i32 y, i32 base, i32 total) {
  x = Num(s, x, y, base, 0);
  x = Sym(s, x, y, "+");
  return Num(s, x, y, total - base, 2);
}

}  // namespace

i32 DrawForceBrief(const SurfaceDesc& s, i32 x, i32 y, const UnitRecord* unit, int withHit, int withLabel) {
  if (!unit) return x;
  // The hit column is placed from the starting x rather than from the end of the FORCE text, so it
  // lines up across rows whatever the widths of the numbers.
  const i32 start = x;
  x = Num(s, x, y, unit->force, 1);
  x = ThreeInBrackets(s, x, y, unit->totalAttack, unit->totalDefence, unit->totalSpeed);
  if (withHit) {
    // With the label, the number follows the label icon drawn at start+164; without it, the number
    // starts at start+208.
    x = withLabel ? DrawHitLabelIcon(s, start + 164, y) : start + 208;
    x = Num(s, x, y, unit->totalHit, 0);
    x = Sym(s, x, y, "%");
  }
  return x;
}

i32 DrawForceLine(const SurfaceDesc& s, i32 x, i32 y, const UnitRecord* unit) {
  if (!unit) return x;
  x = Num(s, x, y, unit->force, 0);
  x = Sym(s, x, y, " (");
  x = BasePlusBonus(s, x, y, unit->baseAttack, unit->totalAttack);
  x = Sym(s, x, y, ":");
  x = BasePlusBonus(s, x, y, unit->baseDefence, unit->totalDefence);
  x = Sym(s, x, y, ":");
  x = BasePlusBonus(s, x, y, unit->baseSpeed, unit->totalSpeed);
  return Sym(s, x, y, ")");
}

i32 DrawForceLineWithGains(const SurfaceDesc& s, i32 x, i32 y, const UnitRecord* unit, i32 gainAtk, i32 gainDef,
                           i32 gainSpd) {
  if (!unit) return x;
  x = Num(s, x, y, unit->force, 1);
  x = Sym(s, x, y, "+");
  // Example: gains 2, 1, 0 draw +3 after FORCE.
  x = Num(s, x, y, gainAtk + gainDef + gainSpd, 2);
  x = Sym(s, x + 2, y, "(");
  const i32 totals[3] = {unit->totalAttack, unit->totalDefence, unit->totalSpeed};
  const i32 gains[3] = {gainAtk, gainDef, gainSpd};
  const char* after[3] = {":", ":", ")"};
  for (int k = 0; k < 3; ++k) {
    x = Num(s, x, y, totals[k], 0);
    x = Sym(s, x, y, "+");
    // Moving back 2 px tightens each gain and the separator after it against the preceding symbol.
    x = Num(s, x - 2, y, gains[k], 2);
    x = Sym(s, x - 2, y, after[k]);
  }
  return x;
}

void DrawHitPercent(const SurfaceDesc& s, i32 x, i32 y, const UnitRecord* unit) {
  if (!unit) return;
  // The weapon's hit is the base and the rest of the unit's total is the bonus: weapon 70 with
  // total 85 draws 70+15%.
  x = BasePlusBonus(s, x, y, unit->weapon.hit, unit->totalHit);
  Sym(s, x, y, "%");
}

i32 DrawSumOfThree(const SurfaceDesc& s, i32 x, i32 y, i32 a, i32 b, i32 c) {
  // Example: 3, 4, 5 draws 12(3:4:5).
  x = Num(s, x, y, a + b + c, 1);
  return ThreeInBrackets(s, x, y, a, b, c);
}

i32 DrawPercentValue(const SurfaceDesc& s, i32 x, i32 y, i32 value, int highlighted) {
  x = DrawNumber(s, x, y + 5, value, highlighted ? 1 : 0, 2, highlighted ? 1 : 0);
  return Sym(s, x, y, "%");
}

i32 DrawHpPercent(const SurfaceDesc& s, i32 x, i32 y, i32 hp, int style) {
  if (style == 2 && hp == 0) {
    // Style 2 with a knocked-out unit draws only the small mark and returns x unchanged.
    g_sceneImage.DrawClipped(s, s, x - 2, y - 1, kDownMarkSmallFrame);
    return x;
  }
  // Style 1 draws a 0 HP percentage in digit variant 2.
  x = Num(s, x, y, GetHpPercent(hp), hp == 0 && style == 1 ? 2 : 0);
  x = Sym(s, x, y, "%");
  // The down mark goes 6 px past the "%".
  if (style == 1 && hp == 0) g_sceneImage.DrawClipped(s, s, x + 6, y - 1, kDownMarkFrame);
  return x;
}

i32 DrawPriceValue(const SurfaceDesc& s, i32 x, i32 y, i32 price, int checkGold) {
  // Without checkGold the variant is 1. With it, gold 100 and price 120 gives variant 2, while
  // price 100 gives variant 0.
  const int variant = !checkGold ? 1 : price > g_progress.gold ? 2 : 0;
  return DrawNumber(s, x, y + 5, price, variant, 2, 0);
}
