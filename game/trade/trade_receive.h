// Reading one message from the partner. Everything received is treated as hostile: a message is its
// 8 header bytes and then exactly the rest that its type sends, read into a cleared buffer; texts
// are terminated, and records are checked before anyone looks at them.
#pragma once

#include <cstddef>
#include <functional>

#include "game/trade/trade_message.h"

enum class TradeReceive {
  Message,       // a message to act on (types above 9 are to be ignored)
  Closed,        // the connection ended (closed, failed or woken) before a whole message came
  // Damaged data, which only a broken or hostile partner sends:
  BadCheckWord,  // the check word differs
  BadWeapon,     // an offered weapon out of range
  BadUnit,       // an offered mercenary out of range
  BadName,       // a HELLO whose name breaks the name rule
};

inline bool IsDamaged(TradeReceive result) {
  return result != TradeReceive::Message && result != TradeReceive::Closed;
}

// Reads at most `length` bytes into the buffer, waiting for at least one; 0 when the connection
// ended (the shape of TradeSocket::Recv).
using TradeByteSource = std::function<std::size_t(void* buffer, std::size_t length)>;

TradeReceive ReceiveTradeMessage(const TradeByteSource& source, TradeMessage* out);
// The checks after the bytes are in: check word, texts, the partner's name, records (a received
// mercenary's battle-time fields and team are reset here).
TradeReceive CheckReceivedMessage(TradeMessage* message);
