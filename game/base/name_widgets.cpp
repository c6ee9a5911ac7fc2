// The name widgets: skills, magic effects and the attack and hit labels.
#include "engine/ck12.h"
#include "engine/text_draw.h"
#include "game/base/text_widgets.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"

i32 DrawSkillName(const SurfaceDesc& s, i32 x, i32 y, i32 skill, int withIcon) {
  if (skill == 0) return DrawAsciiText(s, x, y + 6, "--", 0);
  // A dormant skill stays unknown; an id outside the table (a damaged save) shows the same.
  if (skill < 0 || skill >= kSkillCount) return DrawAsciiText(s, x, y + 5, "???", 0);
  x = DrawFieldKana(s, x, y + 3, g_skills[skill].name, 0, 0);
  if (!withIcon) return x;
  x = DrawAsciiText(s, x, y + 4, " : ", 0);
  g_sceneImage.DrawClipped(s, s, x, y - 1, kSkillIconFrame + skill);
  return x;
}

i32 DrawAttackLabelIcon(const SurfaceDesc& s, i32 x, i32 y) {
  g_sceneImage.DrawClipped(s, s, x, y - 5, kAttackLabelFrame);
  return x + 32;
}

i32 DrawHitLabelIcon(const SurfaceDesc& s, i32 x, i32 y) {
  g_sceneImage.DrawClipped(s, s, x + 8, y - 5, kHitLabelFrame);
  return x + 54;
}

i32 DrawEffectName(const SurfaceDesc& s, i32 x, i32 y, const WeaponRecord* weapon, int variant) {
  if (!weapon || weapon->effect == 0) return DrawAsciiText(s, x, y, "--", 0);
  if (weapon->effect >= kMagicEffectCount) return DrawAsciiText(s, x, y, "???", 0);
  const MagicEffectEntry& effect = g_magicEffects[weapon->effect];
  const std::string name(FieldText(effect.name));
  x = DrawAsciiText(s, x, y, name.c_str(), 0);
  if (effect.maxPower != 0) x = DrawNumber(s, x, y, weapon->power, variant, 0, 0);
  return x;
}

i32 DrawEffectWithIcon(const SurfaceDesc& s, i32 x, i32 y, const WeaponRecord* weapon, int variant, int compact) {
  x = DrawEffectName(s, x, y + 5, weapon, variant);
  if (!weapon || weapon->effect == 0 || weapon->effect >= kMagicEffectCount) return x;
  x = compact ? DrawAsciiText(s, x, y + 5, ":", 0) : DrawAsciiText(s, x, y + 5, " :", 0) + 4;
  // The icon is drawn whole; callers keep it inside the target.
  g_sceneImage.Draw(s, x, y, kEffectIconFrame + weapon->effect);
  return x;
}
