// Showing the saved background: every scene draws over a copy of the back buffer.
#pragma once

// Copies the saved background (the back buffer) onto the screen surface.
void ShowBackBuffer();
