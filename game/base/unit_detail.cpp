// The unit detail page of the list window.
#include <string>

#include "engine/ck12.h"
#include "engine/text_draw.h"
#include "game/base/force_max.h"
#include "game/base/list_window.h"
#include "game/base/row_widgets.h"
#include "game/base/text_widgets.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"
#include "game/state/unit_stats.h"

namespace {

constexpr u8 kDetailInk = 139;
constexpr int kDetailPageFrame = 116;
constexpr int kStoryMarkFrame = 125;      // + portrait kind - 5, for the two named story characters
constexpr int kPortraitKinds = 8;

// Counters are saturated below 2^31; a damaged record still shows no negative number.
i32 Counter(u32 value) { return value > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<i32>(value); }

// Draws "survived / battles = percent%" on one line at y 319, starting at x 388. Each draw call
// returns the x just after its text, so the next piece starts there.
void DrawSurvival(const SurfaceDesc& s, UnitRecord& unit) {
  // A record from outside may count more knock-outs than battles; the record is mended so that
  // survival never goes below 0.
  if (unit.knockouts > unit.battles) unit.knockouts = unit.battles;
  const u32 survived = unit.battles - unit.knockouts;
  constexpr i32 y = 319;
  i32 x = DrawNumber(s, 388, y, Counter(survived), 0, 0, 0);
  x = DrawAsciiText(s, x, y, " / ", 0);
  x = DrawNumber(s, x, y, Counter(unit.battles), 0, 0, 0);
  x = DrawAsciiText(s, x, y, " = ", 0);
  // With no battles there is nothing to divide by, so "--%" is shown in place of a percentage.
  if (unit.battles == 0) {
    DrawAsciiText(s, x, y, "--%", 0);
    return;
  }
  // The product is taken in 64 bits, so survived times 100 cannot wrap. For example, 3 survived of
  // 4 battles gives 300 / 4 = 75. Since survived never exceeds battles, the result stays within
  // 0..100.
  const u64 percent = static_cast<u64>(survived) * 100 / unit.battles;
  x = DrawNumber(s, x, y, static_cast<i32>(percent), 0, 0, 0);
  DrawAsciiText(s, x, y, "%", 0);
}

}  // namespace

// Looks up the unit by its entry in the sorted list; an out-of-range or empty entry draws nothing.
// The ruled box and lines are drawn first, and the page frame picture is drawn over them.
void DrawUnitDetail(const SurfaceDesc& s, i32 entry) {
  UnitRecord* found = SortedListUnit(entry);
  if (found == nullptr) return;
  UnitRecord& unit = *found;
  FrameRect(s, 489, 55, 136, 142, kDetailInk);
  FillRect(s, 98, 129, 391, 1, kDetailInk);
  FillRect(s, 98, 175, 391, 1, kDetailInk);
  FillRect(s, 98, 243, 526, 1, kDetailInk);
  FillRect(s, 98, 269, 526, 1, kDetailInk);
  FillRect(s, 98, 313, 526, 1, kDetailInk);
  g_sceneImage.DrawClipped(s, s, 0, 0, kDetailPageFrame);

  // A portrait value of 8 or more draws no portrait picture, but the rest of the page is still
  // drawn.
  if (unit.portrait < kPortraitKinds) g_sceneImage.DrawClipped(s, s, 494, 50, kPortraitFrame + unit.portrait);
  i32 nameX = 167;
  // Portraits 5 and 6 get their story mark at x 167, and the name moves right to x 205 so the two
  // do not overlap.
  if (unit.portrait == 5 || unit.portrait == 6) {
    g_sceneImage.DrawClipped(s, s, 167, 60, kStoryMarkFrame + unit.portrait - 5);
    nameX = 205;
  }
  DrawFieldKana(s, nameX, 64, unit.name, 0, 0);

  DrawPersonalityIcon(s, 361, 56, &unit);
  DrawClassName(s, 167, 84, unit.unitClass, 1);
  DrawHpPercent(s, 167, 107, unit.hp, 1);
  // A unit at force max shows the force-max icon in place of its experience percentage.
  if (IsForceMax(unit)) {
    g_sceneImage.DrawClipped(s, s, 375, 106, kForceMaxFrame);
  } else {
    DrawPercentValue(s, 399, 107, unit.exp, 0);
  }

  DrawForceLine(s, 194, 130, &unit);
  DrawHitPercent(s, 194, 153, &unit);
  // The stored arrow-avoid value is shown times 5, so a stored 3 appears as 15.
  DrawNumber(s, 395, 158, unit.arrowAvoid * 5, 0, 1, 1);

  DrawSkillName(s, 116, 199, unit.skill1, 1);
  DrawSkillName(s, 116, 222, GetShownSecondSkill(&unit), 1);
  if (unit.crest != 0) DrawCrest(s, 100, 245, unit.crest, 1);

  DrawWeaponLineWide(s, 148, 268, &unit.weapon, 0);
  // The effect icon is drawn only for an effect from 1 to kMagicEffectCount - 1. Zero or a larger
  // value shows "--" instead.
  if (unit.weapon.effect != 0 && unit.weapon.effect < kMagicEffectCount) {
    g_sceneImage.Draw(s, 224, 290, kEffectIconFrame + unit.weapon.effect);
  } else {
    DrawAsciiText(s, 224, 296, "--", 0);
  }

  DrawSurvival(s, unit);
  DrawNumber(s, 212, 342, Counter(unit.kills), 0, 0, 0);
}
