#pragma once

// Checks the version texts of the archives and loads the common fonts; 0 or -1.
int CheckDataVersionsAndLoadFonts();
