#pragma once

// Before the save-slot screen: when no save exists, offers to copy game I's saves. 0 goes on to the
// save-slot screen, 1 stays at the title.
int EnsureSavesOrImportGameOne();
