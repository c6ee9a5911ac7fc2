/*
 * Checks a name against the reserved names, then, when checkUnits is set, against each named
 * player unit and each hire offer; any whole-string match answers 1, otherwise 0.
 */
#include <string_view>

#include "game/base/base_scene.h"
#include "game/base/name_entry.h"
#include "game/state/field_text.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"

int IsNameTaken(const char* name, int checkUnits) {
  const std::string_view wanted(name);
  for (const auto& reserved : g_reservedNames) {
    if (FieldText(reserved) == wanted) return 1;
  }
  if (!checkUnits) return 0;
  for (int i = 0; i <= kLastPlayerUnit; ++i) {
    const UnitRecord& unit = g_units[i];
    // The unit being renamed is skipped, so it may keep its current name.
    if (unit.name[0] == 0 || i == g_sceneHandover.namedUnit) continue;
    if (FieldText(unit.name) == wanted) return 1;
  }
  for (const RecruitRecord& offer : g_recruits) {
    if (FieldText(offer.name) == wanted) return 1;
  }
  return 0;
}
