// The trade's messages: a 12-byte header and a payload, sent as their first 8 + payload-size bytes
// (so the last 4 bytes of every payload never travel), and the check word that tells altered
// messages apart.
#pragma once

#include <cstddef>

#include "engine/types.h"
#include "game/state/records.h"

enum TradeMsg : u8 {
  MSG_NONE = 0,  // taken as MSG_BYE; never sent
  MSG_HELLO = 1,
  MSG_ANSWER = 2,
  MSG_CHAT = 3,
  MSG_ADD_WEAPON = 4,
  MSG_ADD_UNIT = 5,
  MSG_REMOVE_WEAPON = 6,
  MSG_REMOVE_UNIT = 7,
  MSG_TRADE = 8,
  MSG_BYE = 9,
};

constexpr u8 kTradeProtocolVersion = 2;
constexpr std::size_t kTradeHeaderSent = 8;      // header bytes that travel
constexpr std::size_t kTradePayloadOffset = 12;
constexpr std::size_t kTradeTextField = 96;
// The last payload byte of a text that travels; received texts end there at the latest.
constexpr std::size_t kTradeTextEnd = 91;

struct TradeMessage {
  u8 type;          // +0 TradeMsg
  u8 flag;          // +1 1 on MSG_ANSWER
  u8 param;         // +2 by type
  u8 reserved3;     // +3
  u16 check;        // +4
  u8 reserved6[6];  // +6
  u8 payload[180];  // +12 a text field, a WeaponRecord or a UnitRecord
};
static_assert(sizeof(TradeMessage) == 192);
static_assert(offsetof(TradeMessage, check) == 4);
static_assert(offsetof(TradeMessage, payload) == kTradePayloadOffset);

// The bytes a message of this type occupies on the wire: 104 HELLO, CHAT and REMOVE_UNIT, 64
// ADD_WEAPON, 188 ADD_UNIT, 8 for the others (also type 0 and types above 9).
std::size_t TradeBytesSent(u8 type);

// CRC-16 (polynomial 0x1021, initial value 0xFFFF, no reflection, no final XOR) over the bytes.
u16 Crc16(const u8* bytes, std::size_t length, u16 crc = 0xFFFF);
// The check word of a message: the CRC over its bytes +0, +1 and +2 followed by the payload bytes
// that travel (+12 up to the end of the bytes sent); 0 for types 0, 8 and 9.
u16 ComputeTradeCheckWord(const TradeMessage& message);

// Messages as they are sent, each in a buffer of its own, with the check word stored.
TradeMessage MakeTradeMessage(u8 type, u8 flag, u8 param);
TradeMessage MakeHelloMessage(const char* playerName);
TradeMessage MakeChatMessage(const char* text);
TradeMessage MakeAddWeaponMessage(u8 listNumber, const WeaponRecord& weapon);
TradeMessage MakeAddUnitMessage(const UnitRecord& unit);
TradeMessage MakeRemoveWeaponMessage(u8 listNumber);
TradeMessage MakeRemoveUnitMessage(const char* name);
TradeMessage MakeAnswerMessage(u8 reason);

// A received text ends at kTradeTextEnd at the latest, and half a character at its end is dropped.
void TerminateReceivedText(u8* payload);
