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

WeaponRecord PeerWeapon() {
  WeaponRecord w{};
  std::strcpy(w.name, "PeerBlade");
  w.kind = 2;
  w.price = 300;
  w.uniqueId = 31000;
  return w;
}

class TradeSessionTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    savedFolder_ = g_programFolder;
    g_programFolder = folder_.Path();
    g_launchMode = 0;
    std::strcpy(g_playerName, "HOST");
    std::random_device seed;
    port_ = static_cast<u16>(20000 + seed() % 40000);
    setenv("KESTREL_TRADE_PORT", std::to_string(port_).c_str(), 1);
    // Dialogs wait for the partner (at most ten seconds) instead of ending unanswered.
    const auto start = std::chrono::steady_clock::now();
    fake_.onDialogIdle = [start](plat::DialogHandle, int) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return std::chrono::steady_clock::now() - start < std::chrono::seconds(10);
    };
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
};

// Connects to the waiting program, retrying while it is not yet listening.
bool ConnectPeer(plat::TradeSocket& peer, u16 port) {
  for (int i = 0; i < 2000; ++i) {
    if (peer.Connect(0x7F000001, port) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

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
    Send(peer, MakeAddWeaponMessage(4, PeerWeapon()));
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
