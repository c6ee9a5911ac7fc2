/*
 * Implements the shared list over a vector: Alloc replaces it whole, Zero resets items in place,
 * and the sort orders a clamped range.
 */
#include "engine/score_list.h"

#include <new>
#include <utility>

#include "engine/mem_fail.h"

ScoreList g_sortedList;

int ScoreList::Alloc(u32 count) {
  try {
    std::vector<SortItem> fresh(count);
    // The swap happens only after allocation succeeded, so a failed Alloc keeps the old list.
    items_.swap(fresh);
  } catch (const std::bad_alloc&) {
    NoteAllocFailure();
    return -1;
  }
  return 0;
}

void ScoreList::Free() { std::vector<SortItem>().swap(items_); }

void ScoreList::Zero() {
  for (SortItem& item : items_) item = SortItem{};
}

void ScoreList::Swap(u32 i, u32 j) { std::swap(items_[i], items_[j]); }

void ScoreList::SortDescending(i32 first, i32 last) {
  const i32 n = static_cast<i32>(items_.size());
  if (first < 0) first = 0;
  if (last < 0 || last >= n) last = n - 1;
  if (first >= last) return;
  for (i32 end = last; end > first; --end) {
    for (i32 i = first; i < end; ++i) {
      // The strict < swaps only a smaller key before a larger one, which keeps equal keys in
      // order.
      if (items_[i].key < items_[i + 1].key) std::swap(items_[i], items_[i + 1]);
    }
  }
}
