#pragma once

// Waits for a trade partner (host) or connects to the address (client), runs the session and
// returns when it ends.
int StartTradeHost();
int StartTradeClient(const char* addressText);
