// Stand-in until the network trade is built: no session runs.
#include "game/trade/trade_session.h"

int StartTradeHost() { return -1; }
int StartTradeClient(const char*) { return -1; }
