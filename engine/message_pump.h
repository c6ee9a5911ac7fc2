#pragma once

// Dispatches pending events to the game window until the queue is empty (0) or a quit event is
// next (-1; the quit event stays queued for the main loop).
int PumpMessages();
