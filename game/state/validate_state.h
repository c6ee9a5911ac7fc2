// The check of a loaded or imported game.
#pragma once

// 1 when the loaded game breaks a limit or holds a value that would index outside a table, else 0.
// Repairs on the way: on the named units 1..37 a crest of 15 or more, a weapon effect of 24 or more
// and a skill of 28 or more become 0.
int ValidateLoadedState();
