/*
 * Runs the trade connection on a worker thread and hands what arrives to the UI thread through a
 * mutex-guarded inbox. HostListenThreadProc or ClientConnectThreadProc connects, ReadOpening
 * checks the first HELLO, and RunReceiveLoop reads until the session ends. Hand queues each event
 * and posts kNetInbox to the session dialog, whose handler drains the queue with TakeNetEvent.
 * Send runs on the caller's thread and queues a Lost event on failure. EndNetConnection marks the
 * state 255, wakes and joins the worker, closes the socket and empties the inbox.
 */
#include "game/trade/trade_net.h"

#include <charconv>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

#include "engine/command_line.h"
#include "engine/message_box.h"
#include "engine/strings.h"
#include "game/trade/trade_block.h"
#include "game/trade/trade_receive.h"
#include "platform/system.h"

NetSession g_netSession;
plat::TradeSocket g_tradeSocket;
plat::WorkerThread g_workerThread;

namespace {

// More events than a partner can reasonably send while the player answers a box: the partner
// floods, and the session ends rather than the memory.
constexpr std::size_t kInboxLimit = 4096;

std::mutex g_inboxMutex;
std::deque<NetEvent> g_inbox;

std::size_t InboxSize() {
  std::lock_guard<std::mutex> lock(g_inboxMutex);
  return g_inbox.size();
}

void Hand(const NetEvent& event) {
  {
    std::lock_guard<std::mutex> lock(g_inboxMutex);
    // The event is queued under the lock and posted after the lock is released. Without a dialog
    // the post fails, but the event stays queued.
    g_inbox.push_back(event);
  }
  PostToNetDialog();
}

void HandLost(NetLostReason reason, TradeReceive damage = TradeReceive::Message) {
  NetEvent event;
  event.kind = NetEventKind::Lost;
  event.reason = reason;
  event.damage = damage;
  Hand(event);
}

TradeReceive ReadMessage(TradeMessage* message) {
  return ReceiveTradeMessage([](void* buffer, std::size_t length) { return g_tradeSocket.Recv(buffer, length); },
                             message);
}

// EndNetConnection stores 255 before waking the socket. A Closed read caused by ending the session
// therefore raises no Lost event.
bool Aborted() { return g_netSession.state.load() == 255; }

// The first message must be a HELLO of this version. Answers false when the session is over (the
// reason handed over already).
bool ReadOpening(bool answerWithOwnHello) {
  TradeMessage message;
  const TradeReceive result = ReadMessage(&message);
  if (result == TradeReceive::Closed) {
    if (!Aborted()) HandLost(NetLostReason::Closed);
    return false;
  }
  if (IsDamaged(result)) {
    HandLost(NetLostReason::Damaged, result);
    return false;
  }
  if (message.type != MSG_HELLO) {
    // A BYE or a type 0 as the opening counts as the partner leaving; any other type counts as a
    // bad opening.
    HandLost(message.type == MSG_BYE || message.type == MSG_NONE ? NetLostReason::Bye : NetLostReason::BadOpening);
    return false;
  }
  // The host answers before it looks at the version, so that the partner learns it too.
  if (answerWithOwnHello) {
    const TradeMessage hello = MakeHelloMessage(g_playerName);
    // Send answering 0 counts as a failed send.
    if (g_tradeSocket.Send(&hello, TradeBytesSent(MSG_HELLO)) == 0) {
      HandLost(NetLostReason::SendFailed);
      return false;
    }
  }
  if (message.param != kTradeProtocolVersion) {
    HandLost(NetLostReason::Version);
    return false;
  }
  NetEvent ready;
  ready.kind = NetEventKind::Ready;
  ready.message = message;
  Hand(ready);
  return true;
}

void RunReceiveLoop() {
  for (;;) {
    // The size is checked before each read. Once 4096 events wait unhandled, the worker queues a
    // Closed loss and stops reading.
    if (InboxSize() >= kInboxLimit) {
      HandLost(NetLostReason::Closed);
      return;
    }
    NetEvent event;
    const TradeReceive result = ReadMessage(&event.message);
    if (result == TradeReceive::Closed) {
      if (!Aborted()) HandLost(NetLostReason::Closed);
      return;
    }
    if (IsDamaged(result)) {
      HandLost(NetLostReason::Damaged, result);
      return;
    }
    const u8 type = event.message.type;
    if (type == MSG_NONE || type == MSG_BYE) {
      HandLost(NetLostReason::Bye);
      return;
    }
    if (type == MSG_HELLO || type > MSG_BYE) continue;  // later HELLOs and unknown types: ignored
    event.kind = NetEventKind::Message;
    Hand(event);
  }
}

void Send(const TradeMessage& message) {
  if (!g_tradeSocket.IsConnected()) return;
  // A failed BYE raises no Lost event, so the BYE that ReportSessionEnd sends after damaged data
  // adds no second loss.
  if (g_tradeSocket.Send(&message, TradeBytesSent(message.type)) == 0 && message.type != MSG_BYE) {
    HandLost(NetLostReason::SendFailed);
  }
}

}  // namespace

std::string NetLostText(const NetEvent& event) {
  switch (event.reason) {
    case NetLostReason::Version:
      return "相手とのバージョンが違います！";
    case NetLostReason::Damaged: {
      // The three record and name checks have their own text; every other damage result,
      // TradeReceive::Message included, shows the check-word text.
      const char* what = event.damage == TradeReceive::BadWeapon ? "武器のデータが範囲外です"
                         : event.damage == TradeReceive::BadUnit ? "傭兵のデータが範囲外です"
                         : event.damage == TradeReceive::BadName ? "相手の名前に使えない文字があります"
                                                                 : "チェックワードが合いません";
      return std::string("不正なデータが送られてきました。\n（") + what + "）\nトレードを終了します。";
    }
    default:
      return "相手との接続が中断されました";
  }
}

void ReportSessionEnd(const NetEvent& event) {
  // Only damaged data is answered with a BYE before the box is shown.
  if (event.reason == NetLostReason::Damaged) SendBye();
  ShowMessageBox(kBoxError, Cp932(NetLostText(event)), "ERROR");
}

u16 TradePort() {
  const std::string text = plat::GetEnvironment("KESTREL_TRADE_PORT");
  int port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  // The whole variable must be a number from 1 to 65535. For example, "8080x" fails the end check
  // and "70000" fails the range, and both give kTradePort.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || port < 1 || port > 65535) {
    return kTradePort;
  }
  return static_cast<u16>(port);
}

void HostListenThreadProc() {
  // A non-zero answer from Accept means no partner, and this is reported only when the session was
  // not ended on purpose.
  if (g_tradeSocket.Accept() != 0) {
    if (!Aborted()) HandLost(NetLostReason::Closed);
    return;
  }
  NetEvent accepted;
  accepted.kind = NetEventKind::Accepted;
  Hand(accepted);
  if (ReadOpening(true)) RunReceiveLoop();
}

void ClientConnectThreadProc() {
  if (g_tradeSocket.Connect(g_netSession.partnerAddress, g_netSession.port) != 0) {
    // A connect that fails because the session was ended raises no ConnectFailed event.
    if (Aborted()) return;
    NetEvent event;
    event.kind = NetEventKind::ConnectFailed;
    Hand(event);
    return;
  }
  NetEvent connected;
  connected.kind = NetEventKind::Connected;
  Hand(connected);
  if (ReadOpening(false)) RunReceiveLoop();
}

bool TakeNetEvent(NetEvent* event) {
  std::lock_guard<std::mutex> lock(g_inboxMutex);
  if (g_inbox.empty()) return false;
  *event = g_inbox.front();
  g_inbox.pop_front();
  return true;
}

bool PartnerHasLeft() {
  // Lost events still waiting in the inbox count as the partner having left before the UI has
  // taken them.
  if (Aborted()) return true;
  std::lock_guard<std::mutex> lock(g_inboxMutex);
  for (const NetEvent& event : g_inbox) {
    if (event.kind == NetEventKind::Lost) return true;
  }
  return false;
}

void ClearNetEvents() {
  std::lock_guard<std::mutex> lock(g_inboxMutex);
  g_inbox.clear();
}

bool PostToNetDialog() {
  const plat::DialogHandle dialog = g_netSession.dialog.load();
  return dialog != 0 && plat::PostDialogMessage(dialog, kNetInbox, 0);
}

void EndNetConnection() {
  // The state is stored first so the worker treats its interrupted read as an abort. Join comes
  // before Close so the socket is not closed under the worker. Clearing last drops everything
  // queued up to the join.
  g_netSession.state.store(255);
  g_tradeSocket.Wake();
  g_workerThread.Join();
  g_tradeSocket.Close();
  ClearNetEvents();
}

void SendHello() { Send(MakeHelloMessage(g_playerName)); }
void SendBye() { Send(MakeTradeMessage(MSG_BYE, 0, 0)); }
void SendChat(const char* text) { Send(MakeChatMessage(text)); }
void SendAddWeapon(u8 listNumber, const WeaponRecord& weapon) { Send(MakeAddWeaponMessage(listNumber, weapon)); }
void SendAddUnit(const UnitRecord& unit) { Send(MakeAddUnitMessage(unit)); }
void SendRemoveWeapon(u8 listNumber) { Send(MakeRemoveWeaponMessage(listNumber)); }
void SendRemoveUnit(const char* name) { Send(MakeRemoveUnitMessage(name)); }
void SendTradeRequest(u8 param) { Send(MakeTradeMessage(MSG_TRADE, 0, param)); }
void SendTradeAnswer(u8 reason) { Send(MakeAnswerMessage(reason)); }
