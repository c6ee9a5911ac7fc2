/*
 * Reads one message from the partner through a byte source and checks it. ReceiveTradeMessage
 * clears the output, reads the fixed header, then reads exactly the rest that the header's type
 * sends, and passes the buffer to CheckReceivedMessage. CheckReceivedMessage compares the check
 * word, then terminates texts or validates records according to the type. A short read at either
 * step reports Closed, and a failed check reports its damage kind.
 */
#include "game/trade/trade_receive.h"

#include <cstring>

#include "game/trade/trade_record_checks.h"

namespace {

// Loops until all the bytes are in. A source that answers 0, or more than was asked for, ends the
// read with false, so the loop never writes past the buffer.
bool ReadExactly(const TradeByteSource& source, u8* buffer, std::size_t length) {
  std::size_t got = 0;
  while (got < length) {
    const std::size_t n = source(buffer + got, length - got);
    if (n == 0 || n > length - got) return false;
    got += n;
  }
  return true;
}

}  // namespace

TradeReceive CheckReceivedMessage(TradeMessage* message) {
  // Types beyond MSG_BYE skip every check, including the check word, and come back as Message.
  if (message->type > MSG_BYE) return TradeReceive::Message;
  if (message->check != ComputeTradeCheckWord(*message)) return TradeReceive::BadCheckWord;
  switch (message->type) {
    case MSG_HELLO:
      TerminateReceivedText(message->payload);
      if (!IsTradeText(reinterpret_cast<const char*>(message->payload))) return TradeReceive::BadName;
      break;
    case MSG_CHAT:
    case MSG_REMOVE_UNIT:
      TerminateReceivedText(message->payload);
      break;
    case MSG_ADD_WEAPON: {
      WeaponRecord weapon;
      std::memcpy(&weapon, message->payload, sizeof weapon);
      if (!IsValidTradedWeapon(weapon)) return TradeReceive::BadWeapon;
      break;
    }
    case MSG_ADD_UNIT: {
      UnitRecord unit;
      std::memcpy(&unit, message->payload, sizeof unit);
      if (!IsValidTradedUnit(unit)) return TradeReceive::BadUnit;
      // The unit passed its checks. Its battle fields and team are reset on the local copy, which
      // is then written back so the caller sees the reset record.
      ResetTradedUnit(&unit);
      std::memcpy(message->payload, &unit, sizeof unit);
      break;
    }
    default:
      break;
  }
  return TradeReceive::Message;
}

TradeReceive ReceiveTradeMessage(const TradeByteSource& source, TradeMessage* out) {
  std::memset(out, 0, sizeof *out);
  auto* bytes = reinterpret_cast<u8*>(out);
  if (!ReadExactly(source, bytes, kTradeHeaderSent)) return TradeReceive::Closed;
  const std::size_t sent = TradeBytesSent(out->type);
  // Bytes the type does not send keep the zeros from the memset.
  if (!ReadExactly(source, bytes + kTradeHeaderSent, sent - kTradeHeaderSent)) return TradeReceive::Closed;
  return CheckReceivedMessage(out);
}
