// The base's screen helpers shared by its drawing and its commands.
#pragma once

// Copies the saved background (the back buffer) onto the screen surface.
void ShowBackBuffer();
