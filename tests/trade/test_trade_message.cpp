// The trade's messages: lengths on the wire, the check word, and reading messages from a stream
// that splits, joins, garbles and cuts them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/trade/trade_message.h"
#include "game/trade/trade_receive.h"

namespace {

WeaponRecord PeerBlade() {
  WeaponRecord w{};
  std::strcpy(w.name, "PeerBlade");
  w.kind = 1;
  w.attack = 30;
  w.hit = 80;
  w.price = 500;
  std::strcpy(w.stamp, "peer");
  w.uniqueId = 30001;
  return w;
}

std::vector<u8> Wire(const TradeMessage& message) {
  const auto* bytes = reinterpret_cast<const u8*>(&message);
  return std::vector<u8>(bytes, bytes + TradeBytesSent(message.type));
}

// Hands the stream out `step` bytes at a time (the network splitting it); 0 at its end.
struct Stream {
  std::vector<u8> bytes;
  std::size_t at = 0;
  std::size_t step = 1000;
  TradeByteSource Source() {
    return [this](void* buffer, std::size_t length) {
      const std::size_t n = std::min({length, step, bytes.size() - at});
      std::memcpy(buffer, bytes.data() + at, n);
      at += n;
      return n;
    };
  }
  void Add(const std::vector<u8>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
};

}  // namespace

TEST(TradeMessage, BytesOnTheWirePerType) {
  const std::size_t expected[] = {8, 104, 8, 104, 64, 188, 8, 104, 8, 8, 8, 8, 8};
  for (u8 type = 0; type < 13; ++type) EXPECT_EQ(TradeBytesSent(type), expected[type]) << int(type);
}

TEST(TradeMessage, CheckWordOfFixedMessages) {
  const u8 check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
  EXPECT_EQ(Crc16(check, sizeof check), 0x29B1);
  struct Row {
    TradeMessage message;
    u16 check;
  };
  // Values from an implementation written from the formula alone.
  const Row rows[] = {
      {MakeAnswerMessage(1), 0x81EC},
      {MakeHelloMessage("PEER"), 0xBA69},
      {MakeRemoveWeaponMessage(5), 0x2E99},
      {MakeChatMessage("abc"), 0x890E},
      {MakeAddWeaponMessage(3, PeerBlade()), 0x568A},
      {MakeTradeMessage(MSG_TRADE, 0, 0), 0},
      {MakeTradeMessage(MSG_BYE, 0, 0), 0},
  };
  for (const Row& row : rows) EXPECT_EQ(row.message.check, row.check) << int(row.message.type);
}

TEST(TradeMessage, OutgoingTextsTravelWholeAndNeverEndInHalfACharacter) {
  std::string text(120, 'a');
  text[90] = '\x82';  // a lead byte whose second byte would be at 91, the last byte that travels
  const TradeMessage chat = MakeChatMessage(text.c_str());
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(chat.payload)), 90u);
}

TEST(TradeReceive, ReadsSplitAndJoinedMessagesWhole) {
  for (std::size_t step : {std::size_t(1), std::size_t(3), std::size_t(1000)}) {
    Stream stream;
    stream.step = step;
    // A chat that fills every text byte that travels, read into the same buffer as the weapon after
    // it: the weapon's bytes that do not travel must not keep the chat's.
    const std::string chat(kTradeTextEnd, 'h');
    stream.Add(Wire(MakeChatMessage(chat.c_str())));
    stream.Add(Wire(MakeTradeMessage(12, 0, 0)));
    stream.Add(Wire(MakeAddWeaponMessage(7, PeerBlade())));
    TradeMessage m;
    ASSERT_EQ(ReceiveTradeMessage(stream.Source(), &m), TradeReceive::Message) << step;
    EXPECT_EQ(reinterpret_cast<const char*>(m.payload), chat);
    ASSERT_EQ(ReceiveTradeMessage(stream.Source(), &m), TradeReceive::Message);
    EXPECT_EQ(m.type, 12);  // taken as 8 bytes, to be ignored
    ASSERT_EQ(ReceiveTradeMessage(stream.Source(), &m), TradeReceive::Message);
    EXPECT_EQ(m.param, 7);
    WeaponRecord w;
    std::memcpy(&w, m.payload, sizeof w);
    EXPECT_STREQ(w.name, "PeerBlade");
    EXPECT_EQ(w.dropTemplate, 0);  // bytes +52..+55 never travel and arrive cleared
    EXPECT_EQ(ReceiveTradeMessage(stream.Source(), &m), TradeReceive::Closed);
  }
}

TEST(TradeReceive, GarbledTruncatedAndLongTexts) {
  TradeMessage bad = MakeChatMessage("hello");
  bad.payload[1] ^= 0x20;  // altered on the way
  Stream stream;
  stream.Add(Wire(bad));
  // A chat of 95 bytes without a terminator, with half a character where the travelling bytes end.
  TradeMessage longChat = MakeTradeMessage(MSG_CHAT, 0, 0);
  std::memset(longChat.payload, 'x', 96);
  longChat.payload[90] = 0x82;
  longChat.check = ComputeTradeCheckWord(longChat);
  stream.Add(Wire(longChat));
  std::vector<u8> cut = Wire(MakeAddWeaponMessage(1, PeerBlade()));
  cut.resize(40);
  stream.Add(cut);
  TradeMessage m;
  EXPECT_EQ(ReceiveTradeMessage(stream.Source(), &m), TradeReceive::BadCheckWord);
  ASSERT_EQ(ReceiveTradeMessage(stream.Source(), &m), TradeReceive::Message);
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(m.payload)), 90u);
  EXPECT_EQ(ReceiveTradeMessage(stream.Source(), &m), TradeReceive::Closed);
}

TEST(TradeReceive, DamagedDataIsNamedAndThePartnersNameKeepsTheNameRule) {
  WeaponRecord kind = PeerBlade();
  kind.kind = 11;
  WeaponRecord id = PeerBlade();
  id.uniqueId = 40000;
  UnitRecord unit{};
  std::strcpy(unit.name, "DELTA");
  unit.unitClass = 9;
  unit.portrait = 3;
  unit.spriteSet = 4;
  struct Row {
    const char* what;
    TradeMessage message;
    TradeReceive result;
  };
  const Row rows[] = {
      {"weapon kind 11", MakeAddWeaponMessage(1, kind), TradeReceive::BadWeapon},
      {"weapon id 40000", MakeAddWeaponMessage(1, id), TradeReceive::BadWeapon},
      {"mercenary class 9", MakeAddUnitMessage(unit), TradeReceive::BadUnit},
      {"name with ESC", MakeHelloMessage("PE\x1b[2JER"), TradeReceive::BadName},
      {"name with CR LF", MakeHelloMessage("PEER\r\nHOST"), TradeReceive::BadName},
      {"name with DEL", MakeHelloMessage("PEER\x7f"), TradeReceive::BadName},
      {"lead byte with a control byte after it", MakeHelloMessage("PE\x82\x0a"), TradeReceive::BadName},
      {"byte 0xFD", MakeHelloMessage("PE\xfd"), TradeReceive::BadName},
      {"plain name", MakeHelloMessage("PEER"), TradeReceive::Message},
      {"no name", MakeHelloMessage(""), TradeReceive::Message},
      {"double-byte and half-width kana", MakeHelloMessage("\x83\x7a\x83\x58\x83\x67\xb1\xb2"), TradeReceive::Message},
      {"name starting with a digit", MakeHelloMessage("7th"), TradeReceive::Message},
  };
  for (const Row& row : rows) {
    Stream stream;
    stream.Add(Wire(row.message));
    TradeMessage m;
    EXPECT_EQ(ReceiveTradeMessage(stream.Source(), &m), row.result) << row.what;
  }
}
