// Messages from a trade partner on any input: the first byte sets how the network splits the stream,
// the rest is the stream. Every message read is checked; the offers that pass enter the receive list
// and are formatted, checked against the company and traded as the trade dialog would.
#include <algorithm>
#include <cstring>

#include "game/state/records.h"
#include "game/trade/trade_block.h"
#include "game/trade/trade_lines.h"
#include "game/trade/trade_receive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::size_t step = data[0] % 16 + 1;
  std::size_t at = 1;
  const TradeByteSource source = [&](void* buffer, std::size_t length) {
    const std::size_t n = std::min({length, step, size - at});
    std::memcpy(buffer, data + at, n);
    at += n;
    return n;
  };
  std::memset(g_units, 0, sizeof g_units);
  std::memset(g_armoury, 0, sizeof g_armoury);
  std::strcpy(g_units[kHeroUnit].name, "HERO");
  std::strcpy(g_armoury[0].name, "Blade");
  ClearTradeBlock();
  TradeMessage message;
  for (;;) {
    const TradeReceive result = ReceiveTradeMessage(source, &message);
    if (result == TradeReceive::Closed) break;
    if (result != TradeReceive::Message) continue;
    if (message.type == MSG_ADD_WEAPON) {
      WeaponRecord weapon;
      std::memcpy(&weapon, message.payload, sizeof weapon);
      if (ReceiveWeaponEntry(message.param, weapon)) (void)FormatWeaponDetails(weapon);
    } else if (message.type == MSG_ADD_UNIT) {
      UnitRecord unit;
      std::memcpy(&unit, message.payload, sizeof unit);
      if (ReceiveUnitEntry(unit)) (void)FormatMercenaryDetails(unit);
    } else if (message.type == MSG_REMOVE_UNIT) {
      const int index = FindUnitEntry(g_tradeBlock.receive, g_tradeBlock.receiveCount,
                                      reinterpret_cast<const char*>(message.payload));
      RemoveTradeEntry(false, index);
    }
  }
  for (int i = 0; i < g_tradeBlock.receiveCount; ++i) {
    const TradeEntry& entry = g_tradeBlock.receive[i];
    (void)(entry.kind == TRADE_WEAPON ? FormatWeaponLine(entry.listNumber, entry.weapon) : FormatMercenaryLine(entry.unit));
  }
  if (CheckTradeLimits() == TradeRefusal::None) ExecuteTradeOnRecords();
  return 0;
}
