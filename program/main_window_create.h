// The main window and its 640x480 screen.
#pragma once

// Checks the data versions, loads the fonts and opens the window; 0 or -1.
int CreateMainWindow();
