// Stand-in until the base's dungeon lists are built: the title card shows nothing.
#include "game/base/title_card.h"

int ShowDungeonTitleCard(int, int, int, int, int) { return 0; }
