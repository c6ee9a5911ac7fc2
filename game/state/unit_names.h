// Names of units and offers: taken names, random names from the pools, portraits by name.
#pragma once

#include <string_view>

// 1 when a named unit 1..37 or a hire offer (up to the first empty one) has exactly this name.
int IsRecruitNameTaken(std::string_view name);
// A name from the pool of the class (the second pool for class 2) that is not taken.
void PickRandomName(int unitClass, char (&out)[13]);
// 5, 6 or 7 for the story mercenaries and the named recruit, otherwise class + 1.
int PortraitForName(std::string_view name, int unitClass);
