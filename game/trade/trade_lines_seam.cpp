// Stand-in until the trade's list lines are built: only the weapon line, which the rare-weapon
// dialog also shows.
#include <cstdio>

#include "engine/strings.h"
#include "game/state/game_tables.h"
#include "game/trade/trade_lines.h"

std::string FormatWeaponLine(int listNumber, const WeaponRecord& weapon) {
  char line[128];
  std::snprintf(line, sizeof line, "%02d: %.*s: %d, %d%%", listNumber,
                static_cast<int>(BoundedLength(weapon.name, sizeof weapon.name)), weapon.name, weapon.attack, weapon.hit);
  std::string text(line);
  if (weapon.effect == 0 || weapon.effect >= kMagicEffectCount) return text;
  const char* effect = g_magicEffects[weapon.effect].name;
  text.append(" ").append(effect, BoundedLength(effect, sizeof g_magicEffects[weapon.effect].name));
  if (weapon.power != 0) text += std::to_string(weapon.power);
  return text;
}
