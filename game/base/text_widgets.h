// The small drawing pieces of the base's list screens: FORCE lines, weapon lines, skill and effect
// names, prices and percentages. Each draws one fragment of a row from left to right and returns
// the x behind it, so that callers chain them. y is the top of the row: numbers and Latin text go
// at y + 5, kana at y + 3.
#pragma once

#include <string>

#include "engine/strings.h"
#include "engine/surface.h"
#include "engine/text_draw.h"
#include "engine/types.h"
#include "game/state/field_text.h"

struct UnitRecord;
struct WeaponRecord;

// Frames of the base picture the widgets draw.
constexpr int kClassSmallIconFrame = 50;  // + class 0..3
constexpr int kCrestIconFrame = 55;       // + crest 1..14
constexpr int kDownMarkFrame = 127;       // beside a knocked-out unit's HP
constexpr int kDownMarkSmallFrame = 128;  // in place of a knocked-out unit's HP
constexpr int kAttackLabelFrame = 139;
constexpr int kHitLabelFrame = 140;
constexpr int kSkillIconFrame = 140;      // + skill 1..27
constexpr int kEffectIconFrame = 167;     // + effect 1..23

// FORCE (variant 1) and "(attack:defence:speed)"; withHit adds the total hit and "%", after the
// hit label at x + 164 with withLabel, else at x + 208. x for no unit.
i32 DrawForceBrief(const SurfaceDesc& s, i32 x, i32 y, const UnitRecord* unit, int withHit, int withLabel);
// FORCE and each stat as base + bonus.
i32 DrawForceLine(const SurfaceDesc& s, i32 x, i32 y, const UnitRecord* unit);
// FORCE + the sum of the gains, then each total stat + its gain.
i32 DrawForceLineWithGains(const SurfaceDesc& s, i32 x, i32 y, const UnitRecord* unit, i32 gainAtk, i32 gainDef,
                           i32 gainSpd);
// The weapon's hit + the rest of the total hit, "%".
void DrawHitPercent(const SurfaceDesc& s, i32 x, i32 y, const UnitRecord* unit);
i32 DrawSumOfThree(const SurfaceDesc& s, i32 x, i32 y, i32 a, i32 b, i32 c);
// Right-aligned at x, then "%"; highlighted: digit variant 1 with a sign.
i32 DrawPercentValue(const SurfaceDesc& s, i32 x, i32 y, i32 value, int highlighted);
// HP as a percentage; style 1 marks a knocked-out unit beside "0%", style 2 shows only the mark.
i32 DrawHpPercent(const SurfaceDesc& s, i32 x, i32 y, i32 hp, int style);
// "--" for none, "???" for a dormant skill, else the kana name; withIcon adds " : " and the icon
// and answers the icon's x.
i32 DrawSkillName(const SurfaceDesc& s, i32 x, i32 y, i32 skill, int withIcon);
i32 DrawAttackLabelIcon(const SurfaceDesc& s, i32 x, i32 y);
i32 DrawHitLabelIcon(const SurfaceDesc& s, i32 x, i32 y);
// "--", or the effect's name and, when the effect has a power, the weapon's signed power.
i32 DrawEffectName(const SurfaceDesc& s, i32 x, i32 y, const WeaponRecord* weapon, int variant);
i32 DrawEffectWithIcon(const SurfaceDesc& s, i32 x, i32 y, const WeaponRecord* weapon, int variant, int compact);
// Name centred on x + 60, attack, hit and effect; nothing for no weapon.
void DrawWeaponLine(const SurfaceDesc& s, i32 x, i32 y, const WeaponRecord* weapon);
// Name from x, the attack and hit labels with their numbers, and (unless compact) the effect.
void DrawWeaponLineWide(const SurfaceDesc& s, i32 x, i32 y, const WeaponRecord* weapon, int compact);
// The icons of the classes that may use the weapon kind, in a 2 x 2 block.
void DrawWeaponClassIcons(const SurfaceDesc& s, i32 x, i32 y, i32 weaponKind);
// Right-aligned at x; checkGold draws a price above the gold in digit variant 2.
i32 DrawPriceValue(const SurfaceDesc& s, i32 x, i32 y, i32 price, int checkGold);
// crest + the crest it requires = the crest the pair fuses into.
void DrawCrestRecipe(const SurfaceDesc& s, i32 x, i32 y, i32 crest);
// The picture that says a list is empty, in its box.
void DrawEmptyListNotice(const SurfaceDesc& s, i32 frame);
// Two outlines pulsing with the menu bar's blink phase.
void DrawSelectionFrame(const SurfaceDesc& s, const Rect& rect);

// A name kept in a fixed field (it may come from a trade or an imported save without its
// terminator) drawn in kana, never read past the field.
template <std::size_t N>
i32 DrawFieldKana(const SurfaceDesc& s, i32 x, i32 y, const char (&field)[N], int variant, int align) {
  const std::string text(FieldText(field));
  return DrawKanaText(s, x, y, text.c_str(), variant, align);
}
