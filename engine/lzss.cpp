#include "engine/lzss.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr i32 kN = static_cast<i32>(kLzssRingSize);
constexpr i32 kF = static_cast<i32>(kLzssMaxMatch);
constexpr i32 kStart = kN - kF;  // 4078, the first write position
constexpr i32 kMinMatch = static_cast<i32>(kLzssThreshold) + 1;

// The packer works on the input behind kZeroLead zero bytes: the ring positions 4060..4077 that
// the unpacker holds zeroed before its first write, so that early zeros can refer to them.
constexpr i64 kZeroLead = kF;
// The farthest reference back: the ring keeps the last 4096 bytes, less the 18 being written.
constexpr i64 kWindow = kN - kF;

// Matches are found through hash chains: chains over the first four bytes of every position for
// matches of four bytes or more, and chains over the first three bytes for when there is none. head
// holds the latest position of each hash, prev the one before a position (indexed by the position
// in the ring, since nothing farther back than the window is followed). A chain is followed through
// the whole window unless a full-length match ends it, so every match is the longest there is.
constexpr int kHashBits = 13;
constexpr u32 kHashSize = 1u << kHashBits;
constexpr i64 kNone = -1;

// The input behind its zero lead, as positions: 0..kZeroLead-1 the zeros, then the source bytes.
// The lead and the first source bytes are copied together, so that the up to 18 bytes from any
// position lie in one place.
struct Input {
  const u8* source;
  i64 end;
  u8 start[kZeroLead + kF];

  const u8* At(i64 position) const { return position < kZeroLead ? start + position : source + (position - kZeroLead); }
};

struct Chains {
  i64 head[kHashSize];
  i64 prev[kN];
};

struct Matcher {
  Chains three;
  Chains four;
};

u32 Hash3(const u8* p) {
  const u32 key = static_cast<u32>(p[0]) << 16 | static_cast<u32>(p[1]) << 8 | p[2];
  return (key * 2654435761u) >> (32 - kHashBits);
}

u32 Hash4(const u8* p) {
  const u32 key = static_cast<u32>(p[0]) << 24 | static_cast<u32>(p[1]) << 16 | static_cast<u32>(p[2]) << 8 | p[3];
  return (key * 2654435761u) >> (32 - kHashBits);
}

void Link(Chains& chains, u32 h, i64 position) {
  chains.prev[position & (kN - 1)] = chains.head[h];
  chains.head[h] = position;
}

// Puts position into the chains of the hashes it has bytes for (room: the bytes from position on).
void Insert(Matcher& m, const Input& input, i64 position) {
  const i64 room = input.end - position;
  if (room >= 3) Link(m.three, Hash3(input.At(position)), position);
  if (room >= 4) Link(m.four, Hash4(input.At(position)), position);
}

// The longest match along one chain that is longer than best, at most limit long.
i32 FollowChain(const Chains& chains, u32 h, const Input& input, i64 position, i32 limit, i32 best,
                i64* matchPosition) {
  const u8* key = input.At(position);
  for (i64 candidate = chains.head[h]; candidate != kNone && position - candidate <= kWindow;
       candidate = chains.prev[candidate & (kN - 1)]) {
    const u8* c = input.At(candidate);
    if (c[best] == key[best]) {
      i32 n = 0;
      while (n < limit && c[n] == key[n]) ++n;
      if (n > best) {
        best = n;
        *matchPosition = candidate;
        if (n >= limit) break;
      }
    }
  }
  return best;
}

// The longest earlier match for the bytes at position, at most limit long (limit >= 3), or 0.
// Earlier positions may overlap the bytes they match, as the unpacker copies one byte at a time.
i32 LongestMatch(const Matcher& m, const Input& input, i64 position, i32 limit, i64* matchPosition) {
  const u8* key = input.At(position);
  i32 best = 0;
  if (limit >= 4) best = FollowChain(m.four, Hash4(key), input, position, limit, 3, matchPosition);
  if (best < 4) best = FollowChain(m.three, Hash3(key), input, position, 3, 2, matchPosition);
  return best < kMinMatch ? 0 : best;
}

// Collects the items of one group behind their flag byte and writes each full group out.
struct GroupWriter {
  u8* destination;
  u32 out = 0;
  u8 group[1 + 8 * 2] = {};
  u32 groupSize = 1;
  u8 mask = 1;

  void Literal(u8 c) {
    group[0] |= mask;
    group[groupSize++] = c;
    Next();
  }
  void Reference(i32 ringPosition, i32 length) {
    group[groupSize++] = static_cast<u8>(ringPosition);
    group[groupSize++] = static_cast<u8>(((ringPosition >> 4) & 0xF0) | (length - kMinMatch));
    Next();
  }
  void Next() {
    mask = static_cast<u8>(mask << 1);
    if (mask == 0) Flush();
  }
  void Flush() {
    if (groupSize > 1) {
      std::memcpy(destination + out, group, groupSize);
      out += groupSize;
    }
    group[0] = 0;
    groupSize = 1;
    mask = 1;
  }
};

}  // namespace

u32 LzssCompress(u32 size, const u8* source, u8* destination) {
  if (size == 0) return 0;
  Matcher* matcher = static_cast<Matcher*>(std::malloc(sizeof(Matcher)));
  if (!matcher) return 0;
  Input input{source, kZeroLead + size, {}};
  std::memcpy(input.start + kZeroLead, source, size < kF ? size : kF);
  const i64 end = input.end;
  for (i64& h : matcher->three.head) h = kNone;
  for (i64& h : matcher->four.head) h = kNone;

  // Greedy matching: the longest match at each position, or a literal where there is none; every
  // position passed goes into the chains.
  GroupWriter writer{destination};
  i64 inserted = 0;
  i64 position = kZeroLead;
  while (position < end) {
    for (; inserted < position; ++inserted) Insert(*matcher, input, inserted);
    const i32 limit = static_cast<i32>(end - position < kF ? end - position : kF);
    i64 matchPosition = 0;
    const i32 length = limit >= kMinMatch ? LongestMatch(*matcher, input, position, limit, &matchPosition) : 0;
    if (length == 0) {
      writer.Literal(*input.At(position));
      ++position;
    } else {
      writer.Reference(static_cast<i32>((kStart + (matchPosition - kZeroLead)) & (kN - 1)), length);
      position += length;
    }
  }
  writer.Flush();

  std::free(matcher);
  return writer.out;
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
