/*
 * Builds the trade's messages, their check words and the number of bytes each one sends. Each Make
 * function fills a zeroed message and puts in its payload. Seal then stores the CRC over the type,
 * flag and param bytes and over the payload bytes that TradeBytesSent lets travel.
 * TerminateReceivedText cuts a received text so that it ends inside the payload and never on a
 * lone lead byte.
 */
#include "game/trade/trade_message.h"

#include <cstring>
#include <string_view>

#include "engine/strings.h"

std::size_t TradeBytesSent(u8 type) {
  switch (type) {
    case MSG_HELLO:
    case MSG_CHAT:
    case MSG_REMOVE_UNIT:
      // 8 + 96 = 104 bytes, of which only the first 92 payload bytes travel.
      return kTradeHeaderSent + kTradeTextField;
    case MSG_ADD_WEAPON:
      return kTradeHeaderSent + sizeof(WeaponRecord);
    case MSG_ADD_UNIT:
      return kTradeHeaderSent + sizeof(UnitRecord);
    default:
      return kTradeHeaderSent;
  }
}

u16 Crc16(const u8* bytes, std::size_t length, u16 crc) {
  for (std::size_t i = 0; i < length; ++i) {
    crc = static_cast<u16>(crc ^ (bytes[i] << 8));
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 0x8000) ? static_cast<u16>((crc << 1) ^ 0x1021) : static_cast<u16>(crc << 1);
    }
  }
  return crc;
}

u16 ComputeTradeCheckWord(const TradeMessage& message) {
  // These types carry a check word of 0.
  if (message.type == MSG_NONE || message.type == MSG_TRADE || message.type == MSG_BYE) return 0;
  const u8 header[3] = {message.type, message.flag, message.param};
  const std::size_t sent = TradeBytesSent(message.type);
  // The CRC covers only the payload bytes on the wire, sent − 12. For a 104-byte text message that
  // is 92 bytes, offsets 0 to 91, ending at kTradeTextEnd.
  const std::size_t payloadSent = sent > kTradePayloadOffset ? sent - kTradePayloadOffset : 0;
  return Crc16(message.payload, payloadSent, Crc16(header, sizeof header));
}

TradeMessage MakeTradeMessage(u8 type, u8 flag, u8 param) {
  // Value-initialised, so the reserved bytes and the unused payload are zero when sent and
  // checked.
  TradeMessage message{};
  message.type = type;
  message.flag = flag;
  message.param = param;
  return message;
}

namespace {

TradeMessage Seal(TradeMessage message) {
  message.check = ComputeTradeCheckWord(message);
  return message;
}

// A text field that travels whole: at most kTradeTextEnd bytes, never half a character.
void PutText(TradeMessage* message, const char* text) {
  // The limit of kTradeTextEnd + 1 = 92 bytes matches the 92 payload bytes a text message carries.
  // The source is read at most kTradeTextField bytes.
  CopyBounded(reinterpret_cast<char*>(message->payload), kTradeTextEnd + 1,
              std::string_view(text, BoundedLength(text, kTradeTextField)));
}

}  // namespace

TradeMessage MakeHelloMessage(const char* playerName) {
  TradeMessage message = MakeTradeMessage(MSG_HELLO, 0, kTradeProtocolVersion);
  PutText(&message, playerName);
  return Seal(message);
}

TradeMessage MakeChatMessage(const char* text) {
  TradeMessage message = MakeTradeMessage(MSG_CHAT, 0, 0);
  PutText(&message, text);
  return Seal(message);
}

TradeMessage MakeAddWeaponMessage(u8 listNumber, const WeaponRecord& weapon) {
  TradeMessage message = MakeTradeMessage(MSG_ADD_WEAPON, 0, listNumber);
  std::memcpy(message.payload, &weapon, sizeof weapon);
  return Seal(message);
}

TradeMessage MakeAddUnitMessage(const UnitRecord& unit) {
  TradeMessage message = MakeTradeMessage(MSG_ADD_UNIT, 0, 0);
  std::memcpy(message.payload, &unit, sizeof unit);
  return Seal(message);
}

TradeMessage MakeRemoveWeaponMessage(u8 listNumber) { return Seal(MakeTradeMessage(MSG_REMOVE_WEAPON, 0, listNumber)); }

TradeMessage MakeRemoveUnitMessage(const char* name) {
  TradeMessage message = MakeTradeMessage(MSG_REMOVE_UNIT, 0, 0);
  PutText(&message, name);
  return Seal(message);
}

TradeMessage MakeAnswerMessage(u8 reason) { return Seal(MakeTradeMessage(MSG_ANSWER, 1, reason)); }

void TerminateReceivedText(u8* payload) {
  // Forcing a zero at offset 91 keeps the scan below inside the 92 payload bytes that arrive.
  payload[kTradeTextEnd] = 0;
  std::size_t i = 0;
  while (payload[i] != 0) {
    if (IsLeadByte(payload[i])) {
      // A lead byte followed by the terminator is cut off, so the text ends on a whole character.
      if (payload[i + 1] == 0) {
        payload[i] = 0;  // a lead byte without its second byte
        break;
      }
      i += 2;
    } else {
      ++i;
    }
  }
}
