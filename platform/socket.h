// One TCP connection over IPv4 for the trade: listen and accept one partner, or connect to one.
//
// Every wait (accept, connect, receive, a full send buffer) polls the socket together with a wake
// descriptor, so that another thread can end it at any moment with Wake(). Only one thread sends at
// a time (sends are serialised); one other thread may receive meanwhile. Close() must not run while
// another thread still uses the object: wake that thread and join it first.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

namespace plat {

class TradeSocket {
 public:
  TradeSocket();
  ~TradeSocket();
  TradeSocket(const TradeSocket&) = delete;
  TradeSocket& operator=(const TradeSocket&) = delete;

  // Listens on every address of this computer at the port (the address can be reused at once).
  // 0, or -1 with nothing open.
  int Listen(std::uint16_t port);
  // Waits for one partner, keeps its connection and closes the listener. 0, or -1 when the wait was
  // woken or failed (the listener is closed either way).
  int Accept();
  // Connects to the IPv4 address (host order) and port. 0, or -1 when it failed or was woken.
  int Connect(std::uint32_t address, std::uint16_t port);

  // Sends every byte; the bytes sent, or 0 when the connection failed, was woken, or the partner
  // took nothing for a while. Never raises a signal.
  std::size_t Send(const void* data, std::size_t length);
  // Waits for and receives at most length bytes; the bytes received, 0 when the partner closed,
  // the connection failed or the wait was woken.
  std::size_t Recv(void* buffer, std::size_t length);

  // Ends every wait now and later, until Rearm.
  void Wake();
  // Forgets an earlier Wake. Call it before another thread starts to wait on the object.
  void Rearm();
  // Closes the connection and the listener. Nothing when none is open.
  void Close();
  bool IsOpen() const { return socket_.load() != -1 || listener_.load() != -1; }
  bool IsConnected() const { return socket_.load() != -1; }

 private:
  // Waits until fd is ready for the events, the wake descriptor fires, or timeoutMs passes (-1:
  // forever). True when fd is ready.
  bool WaitFor(int fd, short events, int timeoutMs);

  std::atomic<int> listener_{-1};  // -1: none
  std::atomic<int> socket_{-1};    // the connection; -1: none
  int wakeRead_ = -1, wakeWrite_ = -1;
  std::mutex sendMutex_;
};

// The first IPv4 address of this computer that is not a loopback address, as dotted text; the
// loopback address when there is none; empty when the interfaces cannot be read.
std::string GetLocalAddressText();
// An IPv4 address in dotted text (exactly four decimal parts) in host order; false when it is not one.
bool ParseIpAddress(const std::string& text, std::uint32_t* address);
// True when the host name can be looked up (any address family).
bool ResolveHostName(const std::string& name);

}  // namespace plat
