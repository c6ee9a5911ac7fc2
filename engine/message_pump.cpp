/*
 * Drains the event queue into the game window's procedure and stops before a quit event.
 */
#include "engine/message_pump.h"

#include "engine/window_main.h"
#include "platform/events.h"

int PumpMessages() {
  plat::Event event;
  while (plat::PeekEvent(&event, false)) {
    if (event.type == plat::EventType::Quit) return -1;
    plat::PeekEvent(&event, true);
    g_mainWindow.WindowProc(event);
  }
  return 0;
}
