// Stand-ins until each list mode's contents are built: the lists are empty and their actions do
// nothing; counts come from the records.
#include "game/base/list_modes.h"

