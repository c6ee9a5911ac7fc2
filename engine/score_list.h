// A list of (item, signed key) pairs with a stable descending bubble sort over a range.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

struct SortItem {
  std::uintptr_t item = 0;  // an index or a record's address
  i32 key = 0;
};

class ScoreList {
 public:
  // Replaces the list with `count` zeroed items; -1 (and the allocation flag) when out of memory.
  int Alloc(u32 count);
  void Free();
  void Zero();
  void Swap(u32 i, u32 j);
  // Largest key first; equal keys keep their order. first < 0 counts as 0; last < 0 or >= count as
  // the last item; nothing happens when first >= last.
  void SortDescending(i32 first, i32 last);

  u32 count() const { return static_cast<u32>(items_.size()); }
  SortItem* items() { return items_.data(); }
  SortItem& operator[](u32 i) { return items_[i]; }
  const SortItem& operator[](u32 i) const { return items_[i]; }

 private:
  std::vector<SortItem> items_;
};

// The base's list rows; shared scratch of the list builders and the shop restock.
extern ScoreList g_sortedList;
