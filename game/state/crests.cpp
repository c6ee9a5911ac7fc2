/*
 * Applies crest training through the fusion table: a crestless unit takes the given crest, and a
 * crest trained with its required crest turns into the next one.
 */
#include "game/state/crests.h"

#include "game/state/game_tables.h"
#include "game/state/unit_stats.h"

int TrainCrest(UnitRecord* unit, int crest) {
  if (unit == nullptr) return 0;
  const int current = unit->crest;
  if (current == 0) {
    // The given crest is stored unchecked.
    unit->crest = static_cast<u8>(crest);
    RecalcUnitStats(unit, 1);
    return 0;
  }
  if (current >= kCrestCount || crest != g_crestFusion[current].required) return 0;
  // The fused crest's bit is recorded among the recipes: fusing crest 3 sets bit 3.
  g_progress.crestRecipes = static_cast<u16>(g_progress.crestRecipes | (1u << current));
  const int next = g_crestFusion[current].next;
  unit->crest = static_cast<u8>(next);
  RecalcUnitStats(unit, 1);
  return next;
}

int CanTakeCrest(int unitCrest, int crest) {
  if (unitCrest == 0) return 1;
  if (unitCrest < 0 || unitCrest >= kCrestCount) return 0;
#if KESTREL_GAME == 1
  // The first game opens the crest recipes only from turn 15.
  if (g_progress.turn <= 14) return 0;
#endif
  return crest == g_crestFusion[unitCrest].required ? 1 : 0;
}
