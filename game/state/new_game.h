// A new game: clearing the company, making the hero and the starting weapons; HP and state resets
// around battles.
#pragma once

#include <string_view>

// Clears the company records (hire offers and shop weapons are kept), the dungeon block and the
// rival statistics, and starts a game in the slot with 8000 gold on turn 1 at ranking place 11.
void ResetGameState(int slot);
// Makes unit 1 from the hero's template (hero 0 or 1), puts it into the player's team and stores
// the starting weapons in armoury places 0..3. Nothing for another hero number.
void CreateHero(std::string_view name, int hero);
// The hero of a new game: game II makes it only while its progress flag says no hero was made yet,
// and sets that flag; game I knows no such flag (its saves never carry it) and always makes it.
void CreateNewGameHero(std::string_view name, int hero);
// Every named unit 1..37: HP 200 and UNIT_GOOD.
void RecoverAllMercenaries();
// Every named unit 1..37: UNIT_GOOD; those in no team also HP 200.
void ClearMercenaryStatus();
