#pragma once

// Checks the version texts of the archives and loads the common fonts; 0 or -1.
int CheckDataVersionsAndLoadFonts();
// The base's cursor again, and its palette (after the system dialog); 0 or -1.
int ReloadBaseCursor();
