// The trade's socket over loopback: sends and receives, what a closed or missing connection answers,
// a port in use, and waits that another thread ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <random>
#include <thread>

#include "platform/socket.h"

namespace {

constexpr std::uint32_t kLoopback = 0x7F000001;

std::uint16_t RandomPort() {
  std::random_device seed;
  return static_cast<std::uint16_t>(20000 + seed() % 40000);
}

// A listener on a free port; the port in *port.
void ListenSomewhere(plat::TradeSocket& socket, std::uint16_t* port) {
  for (int i = 0; i < 50; ++i) {
    *port = RandomPort();
    if (socket.Listen(*port) == 0) return;
  }
  FAIL() << "no free port";
}

}  // namespace

TEST(TradeSocket, WithoutAConnectionNothingIsSentOrReceived) {
  plat::TradeSocket socket;
  char buffer[8] = {};
  EXPECT_EQ(socket.Send("abc", 3), 0u);
  EXPECT_EQ(socket.Recv(buffer, sizeof buffer), 0u);
  std::uint16_t port = 0;
  ListenSomewhere(socket, &port);
  EXPECT_EQ(socket.Recv(buffer, sizeof buffer), 0u);  // listening, no partner accepted yet
  socket.Close();
  EXPECT_FALSE(socket.IsOpen());
}

TEST(TradeSocket, APortInUseIsRefusedAndLeavesNothingOpen) {
  plat::TradeSocket first, second;
  std::uint16_t port = 0;
  ListenSomewhere(first, &port);
  EXPECT_EQ(second.Listen(port), -1);
  EXPECT_FALSE(second.IsOpen());
}

TEST(TradeSocket, ExchangesBytesAndSeesThePartnerClose) {
  plat::TradeSocket host, client;
  std::uint16_t port = 0;
  ListenSomewhere(host, &port);
  std::thread accepting([&] { EXPECT_EQ(host.Accept(), 0); });
  ASSERT_EQ(client.Connect(kLoopback, port), 0);
  accepting.join();
  EXPECT_EQ(client.Send("hello", 5), 5u);
  char buffer[16] = {};
  std::size_t got = 0;
  while (got < 5) got += host.Recv(buffer + got, sizeof buffer - got);
  EXPECT_EQ(std::memcmp(buffer, "hello", 5), 0);
  client.Close();
  EXPECT_EQ(host.Recv(buffer, sizeof buffer), 0u);
  // Sending to a partner that has gone fails (at the latest on the second send) without a signal.
  const std::size_t sent = host.Send("x", 1) + host.Send("y", 1) + host.Send("z", 1);
  EXPECT_LT(sent, 3u);
}

TEST(TradeSocket, AWakeEndsAcceptReceiveAndConnectAtOnce) {
  plat::TradeSocket host;
  std::uint16_t port = 0;
  ListenSomewhere(host, &port);
  std::thread waker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    host.Wake();
  });
  EXPECT_EQ(host.Accept(), -1);
  waker.join();
  EXPECT_FALSE(host.IsOpen());  // the listener is closed after the accept, also a failed one

  // Woken before the wait begins, the wait ends too; Rearm makes the object usable again.
  plat::TradeSocket client;
  client.Wake();
  EXPECT_EQ(client.Connect(0xC0000201, 9), -1);  // a documentation address that never answers
  client.Rearm();
  EXPECT_EQ(client.Connect(kLoopback, port), -1);  // refused: nothing listens any more
}

TEST(TradeSocket, AddressesAreFourDottedDecimalParts) {
  std::uint32_t address = 0;
  EXPECT_TRUE(plat::ParseIpAddress("192.168.1.10", &address));
  EXPECT_EQ(address, 0xC0A8010Au);
  for (const char* bad : {"1.2.3", "1.2.3.4.5", "256.1.1.1", "a.b.c.d", "", "1.2.3.4 "}) {
    EXPECT_FALSE(plat::ParseIpAddress(bad, &address)) << bad;
  }
}
