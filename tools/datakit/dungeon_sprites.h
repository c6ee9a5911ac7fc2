// The sprite sets of the units on a floor: the characters (chr01..chr08) and the monsters
// (m01..m47). A set holds 192 frames of 128 x 96, frame = action x 8 + animation frame, for the
// actions face, step and attack in the eight directions; the unit's feet stand at (64, 74).
#pragma once

#include <vector>

#include "engine/types.h"

std::vector<u8> MakeCharacterSet(int set);
std::vector<u8> MakeMonsterSet(int monster);

template <int Set>
std::vector<u8> MakeCharacter() {
  return MakeCharacterSet(Set);
}
template <int Monster>
std::vector<u8> MakeMonster() {
  return MakeMonsterSet(Monster);
}
