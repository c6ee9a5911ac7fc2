// Stand-in until the ranking battle's records are built: the sums over the rivals' fight records.
#include "game/dungeon/rival_stats.h"
#include "game/dungeon/rival_totals.h"

namespace {

constexpr int kRivals = 11;
constexpr i64 kSaturated = 2147483646;

i64 AddSaturated(i64 sum, i64 value) {
  const i64 next = sum + value;
  return next < 0 || next > 2147483647 ? kSaturated : next;
}

}  // namespace

void SumRivalStats(i32* wins, i32* losses) {
  i64 w = 0, l = 0;
  for (int i = 0; i < kRivals; ++i) {
    w = AddSaturated(w, g_rivalStats[i].wins);
    // The difference is taken in the records' own unsigned width, as the counters are kept.
    l = AddSaturated(l, static_cast<u32>(g_rivalStats[i].fights - g_rivalStats[i].wins));
  }
  if (wins) *wins = static_cast<i32>(w);
  if (losses) *losses = static_cast<i32>(l);
}
