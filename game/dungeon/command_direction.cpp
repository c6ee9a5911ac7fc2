// The player's commands: the team turning with its leader, and the hero's direction from the mouse
// or the keys.
#include <cmath>
#include <cstdlib>

#include "engine/input.h"
#include "game/dungeon/formation.h"
#include "game/dungeon/map_probes.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// The view of the map on the screen.
constexpr i32 kViewWidth = 640;
constexpr i32 kViewHeight = 382;

// The sector code of a pixel of one isometric cell's 48 x 24 box: a diamond of 0 with the corners
// 7 top left, 1 top right, 5 bottom left and 3 bottom right.
int MouseSectorCode(int row, int col) {
  if (row < 12) {
    if (col < 22 - 2 * row) return 7;
    if (col >= 24 + 2 * row) return 1;
    return 0;
  }
  if (col < 2 * (row - 12)) return 5;
  if (col >= 46 - 2 * (row - 12)) return 3;
  return 0;
}

// Direction by quadrant (left upper, left lower, right upper, right lower) and sector code.
int SectorDirection(bool right, bool lower, int code) {
  static constexpr int kByCode[4][4] = {
      // t = 1, 3, 5, 7
      {0, 7, 6, 7},  // left, upper
      {5, 4, 5, 6},  // left, lower
      {1, 2, 1, 0},  // right, upper
      {2, 3, 4, 3},  // right, lower
  };
  static constexpr int kOther[4] = {7, 5, 1, 3};
  const int quadrant = (right ? 2 : 0) + (lower ? 1 : 0);
  if (code == 1 || code == 3 || code == 5 || code == 7) return kByCode[quadrant][code / 2];
  return kOther[quadrant];
}

bool Held(u16 bits, int digit) { return (bits >> digit) & 1; }

}  // namespace

void FaceTeamToward(int team, int direction) {
  const TeamRecord& t = g_teams[team];
  const int leaderIndex = t.members[0];
  if (leaderIndex == 0 || g_units[leaderIndex].hp == 0) return;
  UnitRecord& leader = g_units[leaderIndex];
  leader.action = static_cast<u8>(direction & 7);
  for (int slot = 1; slot < kTeamMembers; ++slot) {
    const int i = t.members[slot];
    if (i == 0 || CannotAct(i)) continue;
    UnitRecord& u = g_units[i];
    i32 fx = 0;
    i32 fy = 0;
    GetFormationSlotPos(team, i, &fx, &fy);
    if (u.x == fx && u.y == fy) continue;
    u.action = static_cast<u8>(GetStepToward(u.x, u.y, leader.x, leader.y) & 7);
  }
}

ScreenPoint GetPlayerScreenPos() { return ScreenPoint{320, 204 - 8 * g_units[kHeroUnit].height}; }

float GetAngleBetween(float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0;
  const float dy = y1 - y0;
  if (dx == 0.0f) return dy < 0.0f ? kPi : 0.0f;
  if (dy == 0.0f) return dx > 0.0f ? 3.0f * kPi / 2.0f : kPi / 2.0f;
  float a = std::acos(dx / std::hypot(dx, std::fabs(dy)));
  if (dy < 0.0f) a = 2.0f * kPi - a;
  a -= kPi / 2.0f;
  if (a < 0.0f) a += 2.0f * kPi;
  return a;
}

int GetMouseDirection() {
  if (g_mouseX < 0 || g_mouseX >= kViewWidth || g_mouseY < 0 || g_mouseY >= kViewHeight) return -1;
  const ScreenPoint p = GetPlayerScreenPos();
  if (std::abs(g_mouseX - p.x) < 48 && std::abs(g_mouseY - p.y) < 24) {
    const int c = g_mouseX - p.x + 48;
    const int r = g_mouseY - p.y + 24;
    const bool right = c >= 48;
    const bool lower = r >= 24;
    return SectorDirection(right, lower, MouseSectorCode(lower ? r - 24 : r, right ? c - 48 : c));
  }
  const float a = GetAngleBetween(static_cast<float>(g_mouseX), static_cast<float>(g_mouseY),
                                  static_cast<float>(p.x), static_cast<float>(p.y));
  for (int d = 0; d < 8; ++d)
    if (a <= (2 * d + 1) * kPi / 8.0f) return d;
  return 0;
}

int GetKeyDirection(u16 inputBits, u16 numpadBits) {
  if (inputBits & kInLeft) return GetMouseDirection();
  if (numpadBits == 0) return -1;
  if (Held(numpadBits, 8)) {
    if (Held(numpadBits, 4)) return 7;
    if (Held(numpadBits, 6)) return 1;
    return 0;
  }
  if (Held(numpadBits, 2)) {
    if (Held(numpadBits, 4)) return 5;
    if (Held(numpadBits, 6)) return 3;
    return 4;
  }
  if (Held(numpadBits, 4)) return 6;
  if (Held(numpadBits, 6)) return 2;
  if (Held(numpadBits, 9)) return 1;
  if (Held(numpadBits, 7)) return 7;
  if (Held(numpadBits, 3)) return 3;
  if (Held(numpadBits, 1)) return 5;
  return -1;
}
