// Whole trade sessions on the fake platform, with a partner on a thread of the test speaking over
// loopback: the worker thread, the posts to the open dialog, the end of a session.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/command_line.h"
#include "program/system_dialog.h"
#include "engine/paths.h"
#include "game/state/armoury.h"
#include "game/trade/trade_block.h"
#include "game/trade/trade_message.h"
#include "game/trade/trade_net.h"
#include "game/trade/trade_receive.h"
#include "game/trade/trade_session.h"
#include "platform/fake/fake_platform.h"
#include "platform/socket.h"
#include "tests/platform/temp_folder.h"
#include "tests/state/state_fixture.h"

namespace {

bool Send(plat::TradeSocket& s, const TradeMessage& m) { return s.Send(&m, TradeBytesSent(m.type)) != 0; }

TradeReceive Receive(plat::TradeSocket& s, TradeMessage* m) {
  return ReceiveTradeMessage([&](void* buffer, std::size_t length) { return s.Recv(buffer, length); }, m);
}

// The peer's weapon, and (as "OwnBlade") the one the program offers from its armoury.
WeaponRecord Blade(const char* name = "PeerBlade", u32 uniqueId = 31000) {
  WeaponRecord w{};
  std::strcpy(w.name, name);
  w.kind = 2;
  w.price = 300;
  w.uniqueId = uniqueId;
  return w;
}

class TradeSessionTest : public StateTest {
 protected:
  void SetUp() override {
    savedFolder_ = g_programFolder;
    g_programFolder = folder_.Path();
    g_launchMode = 0;
    std::strcpy(g_playerName, "HOST");
    // Dialogs wait for the partner (at most ten seconds) instead of ending unanswered.
    fake_.onDialogIdle = [this](plat::DialogHandle, int) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return std::chrono::steady_clock::now() - start_ < std::chrono::seconds(10);
    };
    Restart();
  }
  // A new company, port and clock, and the fake's queues and records emptied: for each row of a table.
  void Restart() {
    StateTest::SetUp();
    std::random_device seed;
    port_ = static_cast<u16>(20000 + seed() % 40000);
    setenv("KESTREL_TRADE_PORT", std::to_string(port_).c_str(), 1);
    start_ = std::chrono::steady_clock::now();
    fake_.answers.clear();
    fake_.boxes.clear();
    fake_.dialogActions.clear();
    fake_.log.clear();
  }
  // The program's player does this in the trade dialog.
  void Act(plat::DialogActionKind kind, int control, int index = -1) {
    plat::DialogAction action;
    action.templateId = 107;
    action.kind = kind;
    action.control = control;
    action.index = index;
    fake_.dialogActions.push_back(action);
  }
  void TearDown() override {
    unsetenv("KESTREL_TRADE_PORT");
    g_programFolder = savedFolder_;
  }
  bool SawBox(const std::string& text) const {
    for (const plat::FakeBox& box : fake_.boxes) {
      if (box.text == text) return true;
    }
    return false;
  }
  bool Logged(const std::string& part) const {
    for (const std::string& line : fake_.log) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  plat::FakePlatform fake_;
  TempFolder folder_;
  std::string savedFolder_;
  u16 port_ = 0;
  std::chrono::steady_clock::time_point start_;
};

// Connects to the waiting program, retrying while it is not yet listening.
bool ConnectPeer(plat::TradeSocket& peer, u16 port) {
  for (int i = 0; i < 2000; ++i) {
    if (peer.Connect(0x7F000001, port) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Connects and exchanges the opening HELLO messages.
bool OpenPeer(plat::TradeSocket& peer, u16 port) {
  TradeMessage m;
  return ConnectPeer(peer, port) && Send(peer, MakeHelloMessage("PEER")) &&
         Receive(peer, &m) == TradeReceive::Message && m.type == MSG_HELLO;
}

bool ReceiveType(plat::TradeSocket& peer, u8 type, TradeMessage* m) {
  return Receive(peer, m) == TradeReceive::Message && m->type == type;
}

// The peer waits (it listens before the program starts as the connecting side), takes the program's
// HELLO and answers with its own.
bool AcceptPeer(plat::TradeSocket& host) {
  TradeMessage m;
  return host.Accept() == 0 && ReceiveType(host, MSG_HELLO, &m) && Send(host, MakeHelloMessage("PEER"));
}

// Everything the program sends until it closes the connection.
std::vector<TradeMessage> ReceiveUntilClosed(plat::TradeSocket& peer) {
  std::vector<TradeMessage> got;
  TradeMessage m;
  while (Receive(peer, &m) == TradeReceive::Message) got.push_back(m);
  return got;
}

bool HasWeapon(const char* name) {
  for (const WeaponRecord& w : g_armoury) {
    if (std::strcmp(w.name, name) == 0) return true;
  }
  return false;
}

std::string Types(const std::vector<TradeMessage>& messages) {
  std::string text;
  for (const TradeMessage& m : messages) text += std::to_string(m.type) + "/" + std::to_string(m.param) + " ";
  return text;
}

constexpr const char* kTradeQuestion = "相手からトレード要求がありました。\nトレードを行いますか？";

}  // namespace

TEST_F(TradeSessionTest, HostChatsReceivesAWeaponTradesAndSeesThePartnerLeave) {
  const int weaponsBefore = CountArmoury();
  fake_.answers = {plat::BoxAnswer::Yes, plat::BoxAnswer::Ok};
  bool peerOk = false;
  std::thread partner([&] {
    plat::TradeSocket peer;
    if (!ConnectPeer(peer, port_)) return;
    TradeMessage m;
    if (!Send(peer, MakeHelloMessage("PEER")) || Receive(peer, &m) != TradeReceive::Message || m.type != MSG_HELLO) return;
    Send(peer, MakeChatMessage("hi"));
    Send(peer, MakeAddWeaponMessage(4, Blade()));
    Send(peer, MakeTradeMessage(MSG_TRADE, 0, 0));
    if (Receive(peer, &m) != TradeReceive::Message || m.type != MSG_TRADE) return;
    peerOk = Send(peer, MakeTradeMessage(MSG_BYE, 0, 0));
  });
  StartTradeHost();
  partner.join();
  ASSERT_TRUE(peerOk);
  EXPECT_EQ(CountArmoury(), weaponsBefore + 1);
  EXPECT_STREQ(g_armoury[weaponsBefore].name, "PeerBlade");
  EXPECT_EQ(g_progress.trades, 1u);
  EXPECT_TRUE(SawBox("相手からトレード要求がありました。\nトレードを行いますか？"));
  EXPECT_TRUE(SawBox("相手との接続が中断されました"));
  EXPECT_TRUE(Logged("トレード相手 = PEER")) << fake_.log.back();
  EXPECT_TRUE(Logged("1016=\"hi\""));
}

// The program offers a weapon, and the peer asks for a trade after it had that offer. A peer that
// counts says so in the request's param (1 + 1); a request that missed the offer (it crossed) is
// refused without asking the player; a param of 0 comes from a peer that does not count.
TEST_F(TradeSessionTest, APartnersRequestMustHaveSeenEveryOfferOfTheProgram) {
  struct Row {
    u8 param;
    bool carriedOut;
  };
  const Row rows[] = {{0, true}, {2, true}, {1, false}, {3, false}};
  for (const Row& row : rows) {
    Restart();
    PutInArmoury(0, Blade("OwnBlade", 17));
    Act(plat::DialogActionKind::DoubleClick, 1008, 0);
    fake_.answers = {plat::BoxAnswer::Yes, plat::BoxAnswer::Ok};
    TradeMessage answer{};
    std::thread partner([&] {
      plat::TradeSocket peer;
      TradeMessage m;
      if (!OpenPeer(peer, port_) || !ReceiveType(peer, MSG_ADD_WEAPON, &m)) return;
      Send(peer, MakeTradeMessage(MSG_TRADE, 0, row.param));
      if (Receive(peer, &answer) != TradeReceive::Message) return;
      Send(peer, MakeTradeMessage(MSG_BYE, 0, 0));
    });
    const int weapons = CountArmoury();
    StartTradeHost();
    partner.join();
    const int param = row.param;
    if (row.carriedOut) {
      EXPECT_EQ(answer.type, MSG_TRADE) << param;
    } else {
      EXPECT_EQ(answer.type, MSG_ANSWER) << param;
      EXPECT_EQ(answer.param, 1) << param;
    }
    EXPECT_EQ(SawBox(kTradeQuestion), row.carriedOut) << param;
    EXPECT_EQ(g_progress.trades, row.carriedOut ? 1u : 0u) << param;
    EXPECT_EQ(CountArmoury(), weapons - (row.carriedOut ? 1 : 0)) << param;
  }
}

// Both sides ask for a trade before either has the other's request (each has the other's offer): the
// waiting side keeps its request and leaves the partner's unanswered; the connecting side withdraws
// its own and answers the partner's, refusing it when it missed an offer of its side. The program
// plays either side against a peer that keeps the same rule; at most one trade is carried out.
TEST_F(TradeSessionTest, CrossingRequestsLeaveOneStanding) {
  struct Row {
    const char* what;
    bool programHosts;
    u8 peerParam;          // 2: the peer's request saw the program's offer; 1: it missed it
    bool peerOffersAgain;  // the peer (connecting) offers once more and refuses the program's request
    std::string replies;   // what the program sends after its own request, as type/param
    unsigned trades;
    bool asked;
    const char* details;
  };
  const Row rows[] = {
      {"host, the peer confirms", true, 2, false, "", 1, false, "トレードを行いました。"},
      {"host, the peer's lists changed", true, 1, true, "", 0, false, "トレード要求の後でリストが変わった為"},
      {"client, lists in step", false, 2, false, "8/0 ", 1, true, "トレードを行いました。"},
      {"client, the peer missed its offer", false, 1, false, "2/1 ", 0, false,
       "相手からのトレード要求と行き違いました。\\r\\nトレード要求の後でリストが変わった為"},
  };
  for (const Row& row : rows) {
    Restart();
    PutInArmoury(0, Blade("OwnBlade", 17));
    fake_.answers = {plat::BoxAnswer::Yes, plat::BoxAnswer::Ok};
    // The program offers its weapon and asks once the peer's offer is in.
    bool acted = false;
    const auto wait = fake_.onDialogIdle;
    fake_.onDialogIdle = [&](plat::DialogHandle dialog, int templateId) {
      if (templateId != 107 || acted || g_tradeBlock.receiveCount != 1) return wait(dialog, templateId);
      acted = true;
      Act(plat::DialogActionKind::DoubleClick, 1008, 0);
      Act(plat::DialogActionKind::Press, 1012);
      return true;
    };
    plat::TradeSocket peer;
    if (!row.programHosts) {
      ASSERT_EQ(peer.Listen(port_), 0);
    }
    u8 programParam = 0;
    std::vector<TradeMessage> replies;
    std::thread partner([&] {
      TradeMessage m;
      if (!(row.programHosts ? OpenPeer(peer, port_) : AcceptPeer(peer))) return;
      Send(peer, MakeAddWeaponMessage(4, Blade()));
      if (!ReceiveType(peer, MSG_ADD_WEAPON, &m)) return;
      Send(peer, MakeTradeMessage(MSG_TRADE, 0, row.peerParam));  // crosses the program's request
      if (!ReceiveType(peer, MSG_TRADE, &m)) return;
      programParam = m.param;
      if (row.programHosts) {
        // The peer connected: it withdraws its request and answers the program's.
        if (row.peerOffersAgain) {
          Send(peer, MakeAddWeaponMessage(5, Blade("Second", 31001)));
          Send(peer, MakeAnswerMessage(1));
        } else {
          Send(peer, MakeTradeMessage(MSG_TRADE, 0, 0));
        }
      } else if (Receive(peer, &m) == TradeReceive::Message) {
        replies.push_back(m);  // the waiting peer keeps its request: this answers it
      }
      Send(peer, MakeTradeMessage(MSG_BYE, 0, 0));
      for (const TradeMessage& later : ReceiveUntilClosed(peer)) replies.push_back(later);
    });
    const int weapons = CountArmoury();
    row.programHosts ? StartTradeHost() : StartTradeClient("127.0.0.1");
    partner.join();
    fake_.onDialogIdle = wait;
    EXPECT_EQ(programParam, 2) << row.what;  // the program had the peer's offer
    EXPECT_EQ(Types(replies), row.replies) << row.what;
    EXPECT_EQ(g_progress.trades, row.trades) << row.what;
    EXPECT_EQ(CountArmoury(), weapons) << row.what;
    EXPECT_EQ(HasWeapon("OwnBlade"), row.trades == 0) << row.what;
    EXPECT_EQ(HasWeapon("PeerBlade"), row.trades == 1) << row.what;
    EXPECT_EQ(SawBox(kTradeQuestion), row.asked) << row.what;
    EXPECT_TRUE(Logged(std::string("1011=\"") + row.details)) << row.what << "\n" << fake_.log.back();
    EXPECT_TRUE(SawBox("相手との接続が中断されました")) << row.what;
  }
}

// Damaged data comes only from a broken or hostile partner: the program leaves (BYE), names the
// damage and takes nothing of it; what the partner sends after it (the offer withdrawn, an honest
// request) reaches no trade.
TEST_F(TradeSessionTest, DamagedDataEndsTheSession) {
  UnitRecord unit{};
  std::strcpy(unit.name, "DELTA");
  unit.unitClass = 9;
  unit.portrait = 3;
  unit.spriteSet = 4;
  WeaponRecord weapon = Blade();
  weapon.kind = 11;
  TradeMessage garbled = MakeChatMessage("hello");
  garbled.payload[0] ^= 0x20;
  struct Row {
    const char* what;
    bool opening;  // the damaged message is the peer's HELLO
    TradeMessage damaged;
    const char* named;
  };
  const Row rows[] = {
      {"check word", false, garbled, "チェックワードが合いません"},
      {"weapon out of range", false, MakeAddWeaponMessage(4, weapon), "武器のデータが範囲外です"},
      {"mercenary out of range", false, MakeAddUnitMessage(unit), "傭兵のデータが範囲外です"},
      {"a later HELLO with CR LF", false, MakeHelloMessage("PEER\r\n"), "相手の名前に使えない文字があります"},
      {"name with ESC", true, MakeHelloMessage("PE\x1b[2JER"), "相手の名前に使えない文字があります"},
  };
  for (const Row& row : rows) {
    Restart();
    fake_.answers = {plat::BoxAnswer::Yes, plat::BoxAnswer::Ok};
    std::vector<TradeMessage> got;
    bool opened = row.opening;
    std::thread partner([&] {
      plat::TradeSocket peer;
      if (row.opening) {
        if (!ConnectPeer(peer, port_)) return;
      } else if (!(opened = OpenPeer(peer, port_))) {
        return;
      }
      Send(peer, row.damaged);
      if (row.damaged.type == MSG_ADD_WEAPON) Send(peer, MakeRemoveWeaponMessage(4));
      Send(peer, MakeAddWeaponMessage(6, Blade()));
      Send(peer, MakeTradeMessage(MSG_TRADE, 0, 0));
      got = ReceiveUntilClosed(peer);
    });
    const int weapons = CountArmoury();
    StartTradeHost();
    partner.join();
    ASSERT_TRUE(opened) << row.what;
    EXPECT_EQ(Types(got), "9/0 ") << row.what;  // BYE, and no answer to the request
    const std::string text = std::string("不正なデータが送られてきました。\n（") + row.named + "）\nトレードを終了します。";
    EXPECT_TRUE(SawBox(text)) << row.what << ": " << (fake_.boxes.empty() ? "" : fake_.boxes.front().text);
    EXPECT_FALSE(SawBox(kTradeQuestion)) << row.what;
    EXPECT_EQ(fake_.boxes.size(), 1u) << row.what;
    EXPECT_EQ(g_progress.trades, 0u) << row.what;
    EXPECT_EQ(CountArmoury(), weapons) << row.what;
    EXPECT_EQ(Logged("dialog 107"), !row.opening) << row.what;
    EXPECT_FALSE(Logged("PE\x1b")) << row.what;
  }
}

// The peer asks for a trade and leaves at once; its BYE is in before the player has answered Yes.
TEST_F(TradeSessionTest, APartnerThatLeftAfterItsRequestGetsNoTrade) {
  fake_.answers = {plat::BoxAnswer::Yes, plat::BoxAnswer::Ok};
  fake_.onBox = [](const plat::FakeBox&) { std::this_thread::sleep_for(std::chrono::milliseconds(200)); };
  bool confirmed = false, closed = false;
  std::thread partner([&] {
    plat::TradeSocket peer;
    if (!OpenPeer(peer, port_)) return;
    Send(peer, MakeAddWeaponMessage(4, Blade()));
    Send(peer, MakeTradeMessage(MSG_TRADE, 0, 0));
    Send(peer, MakeTradeMessage(MSG_BYE, 0, 0));
    TradeMessage m;
    while (Receive(peer, &m) == TradeReceive::Message) confirmed = confirmed || m.type == MSG_TRADE;
    closed = true;
  });
  const int weapons = CountArmoury();
  StartTradeHost();
  partner.join();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(g_progress.trades, 0u);
  EXPECT_EQ(CountArmoury(), weapons);
  EXPECT_TRUE(SawBox(kTradeQuestion));
  EXPECT_TRUE(SawBox("相手との接続が中断されました"));
}

// The program offers a weapon, asks for a trade and closes its dialog at once: the dialog stays
// until the peer's answer is in, and leaves (BYE) right after it.
TEST_F(TradeSessionTest, ClosingWhileARequestWaitsClosesOnceTheAnswerIsIn) {
  struct Row {
    TradeMessage answer;
    bool carriedOut;
  };
  const Row rows[] = {{MakeTradeMessage(MSG_TRADE, 0, 0), true}, {MakeAnswerMessage(0), false}};
  for (const Row& row : rows) {
    Restart();
    PutInArmoury(0, Blade("OwnBlade", 17));
    Act(plat::DialogActionKind::DoubleClick, 1008, 0);
    Act(plat::DialogActionKind::Press, 1012);
    Act(plat::DialogActionKind::Press, plat::kIdCancel);
    u8 requestParam = 0;
    bool byeAfterAnswer = false;
    std::thread partner([&] {
      plat::TradeSocket peer;
      TradeMessage m;
      if (!OpenPeer(peer, port_) || !ReceiveType(peer, MSG_ADD_WEAPON, &m) || !ReceiveType(peer, MSG_TRADE, &m)) return;
      requestParam = m.param;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the close is pressed meanwhile
      Send(peer, row.answer);
      byeAfterAnswer = ReceiveType(peer, MSG_BYE, &m);
    });
    const int weapons = CountArmoury();
    StartTradeHost();
    partner.join();
    const bool trade = row.carriedOut;
    EXPECT_EQ(requestParam, 1) << trade;  // no offer had come from the peer
    EXPECT_TRUE(byeAfterAnswer) << trade;
    EXPECT_LT(std::chrono::steady_clock::now() - start_, std::chrono::seconds(5)) << "closed by the idle timeout";
    EXPECT_TRUE(fake_.boxes.empty()) << fake_.boxes.front().text;
    EXPECT_EQ(g_progress.trades, trade ? 1u : 0u);
    EXPECT_EQ(CountArmoury(), weapons - (trade ? 1 : 0));
  }
}

TEST_F(TradeSessionTest, CancellingTheWaitClosesTheListener) {
  plat::DialogAction cancel;
  cancel.templateId = 106;
  cancel.kind = plat::DialogActionKind::Press;
  cancel.control = plat::kIdCancel;
  fake_.dialogActions.push_back(cancel);
  StartTradeHost();
  plat::TradeSocket again;
  EXPECT_EQ(again.Listen(port_), 0);  // nothing holds the port any more
  EXPECT_TRUE(fake_.boxes.empty());
}

TEST_F(TradeSessionTest, TheClientReportsAnotherVersion) {
  plat::TradeSocket host;
  ASSERT_EQ(host.Listen(port_), 0);
  fake_.answers = {plat::BoxAnswer::Ok};
  bool helloSeen = false;
  std::thread partner([&] {
    if (host.Accept() != 0) return;
    TradeMessage m;
    helloSeen = Receive(host, &m) == TradeReceive::Message && m.type == MSG_HELLO && m.param == 2 &&
                std::strcmp(reinterpret_cast<const char*>(m.payload), "HOST") == 0;
    TradeMessage old = MakeTradeMessage(MSG_HELLO, 0, 1);
    old.check = ComputeTradeCheckWord(old);
    Send(host, old);
    Receive(host, &m);  // until the program closes the connection
  });
  StartTradeClient("127.0.0.1");
  partner.join();
  EXPECT_TRUE(helloSeen);
  EXPECT_TRUE(SawBox("相手とのバージョンが違います！"));
  EXPECT_FALSE(Logged("dialog 107"));
}

TEST_F(TradeSessionTest, NoPartnerAtTheAddress) {
  fake_.answers = {plat::BoxAnswer::Ok};
  StartTradeClient("127.0.0.1");  // nothing listens on the port
  EXPECT_TRUE(SawBox("相手が見つかりませんでした"));
}

TEST_F(TradeSessionTest, TheSystemDialogsWaitButtonRunsASessionUnderTheHerosName) {
  std::strcpy(g_units[kHeroUnit].name, "Captain");
  plat::DialogAction wait;
  wait.templateId = 104;
  wait.kind = plat::DialogActionKind::Press;
  wait.control = 1001;
  fake_.dialogActions.push_back(wait);
  fake_.answers = {plat::BoxAnswer::Ok};
  std::string name;
  std::thread partner([&] {
    plat::TradeSocket peer;
    if (!ConnectPeer(peer, port_)) return;
    TradeMessage m;
    Send(peer, MakeHelloMessage("PEER"));
    if (Receive(peer, &m) == TradeReceive::Message) name = reinterpret_cast<const char*>(m.payload);
    Send(peer, MakeTradeMessage(MSG_BYE, 0, 0));
  });
  u8 options = 3;
  EXPECT_EQ(ShowSystemDialog(&options), 2);
  partner.join();
  EXPECT_EQ(name, "Captain");
  EXPECT_TRUE(SawBox("相手との接続が中断されました"));
}

TEST(TradePort, TheEnvironmentSetsItAndAnythingElseKeeps8227) {
  const std::pair<const char*, u16> rows[] = {
      {nullptr, 8227}, {"", 8227}, {"9000", 9000}, {"65535", 65535}, {"1", 1},
      {"0", 8227}, {"65536", 8227}, {"-5", 8227}, {"9000x", 8227}, {" 9000", 8227}, {"port", 8227},
  };
  for (const auto& [text, port] : rows) {
    if (text) {
      setenv("KESTREL_TRADE_PORT", text, 1);
    } else {
      unsetenv("KESTREL_TRADE_PORT");
    }
    EXPECT_EQ(TradePort(), port) << (text ? text : "unset");
  }
  unsetenv("KESTREL_TRADE_PORT");
}
