/*
 * Checks names against the player's units and the hire offers, draws unused names from the pools,
 * and picks a portrait by matching a name against the story names. PickRandomName keeps drawing
 * until IsRecruitNameTaken finds the name free.
 */
#include "game/state/unit_names.h"

#include "engine/random.h"
#include "game/state/field_text.h"
#include "game/state/game_tables.h"
#include "game/state/records.h"

int IsRecruitNameTaken(std::string_view name) {
  for (int i = kHeroUnit; i <= kLastPlayerUnit; ++i) {
    const UnitRecord& unit = g_units[i];
    if (unit.name[0] != 0 && FieldText(unit.name) == name) return 1;
  }
  for (const RecruitRecord& offer : g_recruits) {
    // Offers are filled from the front, so the first empty name ends the search.
    if (offer.name[0] == 0) break;
    if (FieldText(offer.name) == name) return 1;
  }
  return 0;
}

void PickRandomName(int unitClass, char (&out)[13]) {
  const bool female = unitClass == CLASS_VALKYRIE;
  const int size = female ? kFemaleNameCount : kMaleNameCount;
  for (;;) {
    const int n = g_random.Mod(size);
    const auto& name = female ? g_femaleNames[n] : g_maleNames[n];
    if (!IsRecruitNameTaken(FieldText(name))) {
      CopyField(out, name);
      return;
    }
  }
}

int PortraitForName(std::string_view name, int unitClass) {
#if KESTREL_GAME == 1
  if (name == FieldText(g_storyNames[0])) return 5;
  if (name == FieldText(g_storyNames[1])) return 6;
#else
  if (name == FieldText(g_storyNames[0]) || name == FieldText(g_storyNames[2])) return 5;
  if (name == FieldText(g_storyNames[1]) || name == FieldText(g_storyNames[3])) return 6;
#endif
  if (name == FieldText(g_namedRecruitName)) return 7;
  // Any other name falls back to class + 1, so class 2 gives portrait 3.
  return unitClass + 1;
}
