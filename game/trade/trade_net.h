// The connection of a trade session: the socket, the worker thread, what the worker hands to the UI
// thread, and the senders.
//
// The worker only waits, reads, checks and hands over: it accepts or connects, exchanges the
// opening HELLO messages and then reads message after message into the inbox, each time posting
// kNetInbox to the open network dialog. Every change of the records, every dialog control and every
// box is the UI thread's, which takes the inbox's events in order.
#pragma once

#include <atomic>
#include <string>

#include "engine/types.h"
#include "game/trade/trade_message.h"
#include "game/trade/trade_receive.h"
#include "platform/dialog.h"
#include "platform/socket.h"
#include "platform/worker_thread.h"

constexpr u16 kTradePort = 8227;
// The message posted to the network dialog when the inbox has something.
constexpr int kNetInbox = 0x400;  // WM_USER

enum class NetEventKind {
  Accepted,       // host: a partner connected; the opening follows
  Connected,      // client: the connection stands; the UI picks the save data and sends HELLO
  ConnectFailed,  // client: the partner was not found
  Ready,          // the opening HELLO messages were exchanged (the partner's name is known)
  Message,        // a checked message
  Lost,           // the session is over (reason below)
};

// Damaged: the partner sent damaged data (which, below); the worker reads no further, and the session
// ends from this side.
enum class NetLostReason { Closed, Bye, Version, BadOpening, SendFailed, Damaged };

struct NetEvent {
  NetEventKind kind = NetEventKind::Lost;
  NetLostReason reason = NetLostReason::Closed;
  TradeReceive damage = TradeReceive::Message;
  TradeMessage message{};
};

// What the open dialog says when the session ends (UTF-8).
std::string NetLostText(const NetEvent& event);
// UI thread: a Lost event's box (titled "ERROR"); for damaged data this side leaves first (BYE).
void ReportSessionEnd(const NetEvent& event);

struct NetSession {
  u8 isHost = 0;
  std::atomic<plat::DialogHandle> dialog{0};  // the network dialog now open; 0 none
  std::atomic<u8> state{0};                   // 0 connecting, 1 the trade dialog is up, 255 aborted
  u32 partnerAddress = 0;                     // client, host order
  u16 port = kTradePort;
};

extern NetSession g_netSession;
extern plat::TradeSocket g_tradeSocket;
extern plat::WorkerThread g_workerThread;

// The port of this run: KESTREL_TRADE_PORT when it holds one, else 8227.
u16 TradePort();

// Worker procedures.
void HostListenThreadProc();
void ClientConnectThreadProc();

// UI thread: the next event of the inbox; false when it is empty.
bool TakeNetEvent(NetEvent* event);
void ClearNetEvents();
// UI thread: true when the session is over or its end (the partner's BYE, a lost connection) is in
// the inbox already.
bool PartnerHasLeft();
// Posts kNetInbox to the open network dialog; false when none is open.
bool PostToNetDialog();
// Ends the session's connection: wakes the worker, joins it, closes the socket.
void EndNetConnection();

// Senders: nothing while no connection stands. A failed send (except BYE's) ends the session as a
// lost connection.
void SendHello();
void SendBye();
void SendChat(const char* text);
void SendAddWeapon(u8 listNumber, const WeaponRecord& weapon);
void SendAddUnit(const UnitRecord& unit);
void SendRemoveWeapon(u8 listNumber);
void SendRemoveUnit(const char* name);
// A request carries in its param what the partner needs to check it (TradeRequestParam); the
// confirmation of the partner's request carries 0.
void SendTradeRequest(u8 param);
void SendTradeAnswer(u8 reason);
