#include "engine/lzss.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr i32 kN = static_cast<i32>(kLzssRingSize);
constexpr i32 kF = static_cast<i32>(kLzssMaxMatch);
constexpr i32 kStart = kN - kF;  // 4078, the first write position
constexpr i32 kNil = static_cast<i32>(kLzssNil);

}  // namespace

void LzssInitTree(LzssTree& tree) {
  for (i32 i = kN + 1; i <= kN + 256; ++i) tree.right[i] = kNil;
  for (i32 i = 0; i < kN; ++i) tree.parent[i] = kNil;
}

void LzssInsertNode(LzssTree& tree, i32 r) {
  const u8* key = &tree.ring[r];
  i32 cmp = 1;
  i32 p = kN + 1 + key[0];
  tree.right[r] = tree.left[r] = kNil;
  tree.matchLength = 0;
  for (;;) {
    if (cmp >= 0) {
      if (tree.right[p] != kNil) {
        p = tree.right[p];
      } else {
        tree.right[p] = r;
        tree.parent[r] = p;
        return;
      }
    } else {
      if (tree.left[p] != kNil) {
        p = tree.left[p];
      } else {
        tree.left[p] = r;
        tree.parent[r] = p;
        return;
      }
    }
    i32 i = 1;
    for (; i < kF; ++i) {
      cmp = key[i] - tree.ring[p + i];
      if (cmp != 0) break;
    }
    if (i > tree.matchLength) {
      tree.matchPosition = p;
      tree.matchLength = i;
      if (i >= kF) break;
    }
  }
  // A full-length match: r takes p's place in the tree.
  tree.parent[r] = tree.parent[p];
  tree.left[r] = tree.left[p];
  tree.right[r] = tree.right[p];
  tree.parent[tree.left[p]] = r;
  tree.parent[tree.right[p]] = r;
  if (tree.right[tree.parent[p]] == p) {
    tree.right[tree.parent[p]] = r;
  } else {
    tree.left[tree.parent[p]] = r;
  }
  tree.parent[p] = kNil;
}

void LzssDeleteNode(LzssTree& tree, i32 p) {
  if (tree.parent[p] == kNil) return;
  i32 q;
  if (tree.right[p] == kNil) {
    q = tree.left[p];
  } else if (tree.left[p] == kNil) {
    q = tree.right[p];
  } else {
    q = tree.left[p];
    if (tree.right[q] != kNil) {
      do {
        q = tree.right[q];
      } while (tree.right[q] != kNil);
      tree.right[tree.parent[q]] = tree.left[q];
      tree.parent[tree.left[q]] = tree.parent[q];
      tree.left[q] = tree.left[p];
      tree.parent[tree.left[p]] = q;
    }
    tree.right[q] = tree.right[p];
    tree.parent[tree.right[p]] = q;
  }
  tree.parent[q] = tree.parent[p];
  if (tree.right[tree.parent[p]] == p) {
    tree.right[tree.parent[p]] = q;
  } else {
    tree.left[tree.parent[p]] = q;
  }
  tree.parent[p] = kNil;
}

u32 LzssCompress(u32 size, const u8* source, u8* destination) {
  LzssTree* tree = static_cast<LzssTree*>(std::malloc(sizeof(LzssTree)));
  if (!tree) return 0;
  LzssInitTree(*tree);
  std::memset(tree->ring, 0, sizeof tree->ring);

  u32 in = 0;
  i32 len = 0;
  while (len < kF && in < size) tree->ring[kStart + len++] = source[in++];
  if (len == 0) {
    std::free(tree);
    return 0;
  }

  i32 s = 0;
  i32 r = kStart;
  for (i32 i = 1; i <= kF; ++i) LzssInsertNode(*tree, r - i);
  LzssInsertNode(*tree, r);

  u8 group[1 + 8 * 2];
  u32 groupSize = 1;
  u8 mask = 1;
  group[0] = 0;
  u32 out = 0;
  do {
    if (tree->matchLength > len) tree->matchLength = len;
    if (tree->matchLength <= static_cast<i32>(kLzssThreshold)) {
      tree->matchLength = 1;
      group[0] |= mask;
      group[groupSize++] = tree->ring[r];
    } else {
      group[groupSize++] = static_cast<u8>(tree->matchPosition);
      group[groupSize++] = static_cast<u8>(((tree->matchPosition >> 4) & 0xF0) |
                                           (tree->matchLength - (static_cast<i32>(kLzssThreshold) + 1)));
    }
    mask = static_cast<u8>(mask << 1);
    if (mask == 0) {
      std::memcpy(destination + out, group, groupSize);
      out += groupSize;
      group[0] = 0;
      groupSize = 1;
      mask = 1;
    }
    const i32 itemLength = tree->matchLength;
    i32 i = 0;
    for (; i < itemLength && in < size; ++i) {
      const u8 c = source[in++];
      LzssDeleteNode(*tree, s);
      tree->ring[s] = c;
      if (s < kF - 1) tree->ring[s + kN] = c;
      s = (s + 1) & (kN - 1);
      r = (r + 1) & (kN - 1);
      LzssInsertNode(*tree, r);
    }
    for (; i < itemLength; ++i) {
      LzssDeleteNode(*tree, s);
      s = (s + 1) & (kN - 1);
      r = (r + 1) & (kN - 1);
      if (--len) LzssInsertNode(*tree, r);
    }
  } while (len > 0);

  if (groupSize > 1) {
    std::memcpy(destination + out, group, groupSize);
    out += groupSize;
  }
  std::free(tree);
  return out;
}

i64 LzssDecompress(u32 packedSize, const u8* source, u8* destination, u32 destinationSize) {
  // The whole ring starts zeroed, so a damaged reference into the part not yet written reads zeros.
  u8 ring[kLzssRingSize];
  std::memset(ring, 0, sizeof ring);
  u32 r = kStart;
  u32 in = 0;
  u32 out = 0;
  while (in < packedSize) {
    const u8 flags = source[in++];
    for (int bit = 0; bit < 8; ++bit) {
      if (flags & (1u << bit)) {
        if (in >= packedSize) return out;
        if (out >= destinationSize) return -1;
        const u8 c = source[in++];
        destination[out++] = c;
        ring[r] = c;
        r = (r + 1) & (kLzssRingSize - 1);
      } else {
        if (packedSize - in < 2) return out;
        const u32 b0 = source[in];
        const u32 b1 = source[in + 1];
        in += 2;
        const u32 position = b0 | ((b1 & 0xF0) << 4);
        const u32 length = (b1 & 0x0F) + kLzssThreshold + 1;
        if (destinationSize - out < length) return -1;
        for (u32 k = 0; k < length; ++k) {
          const u8 c = ring[(position + k) & (kLzssRingSize - 1)];
          destination[out++] = c;
          ring[r] = c;
          r = (r + 1) & (kLzssRingSize - 1);
        }
      }
    }
  }
  return out;
}
